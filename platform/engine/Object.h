#pragma once
#include <memory>

#include "platform/engine/LifeToken.h"
#include "platform/engine/ObjectId.h"

namespace engine {

class World;

// Base of everything the world owns and a Ref can name (game objects and components).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetId() const { return m_id; }
    World* GetWorld() const { return m_world; }
    // False once destruction completed or DestroyImmediate ran; the memory may still be there.
    bool IsAlive() const { return !m_destroyed; }
    // Reads false once the object is destroyed; event hubs hold it to skip dead owners.
    LifeToken GetLifeToken() const { return m_life; }

    // Destroy completes in the frame's destroy step once `delay` scaled seconds passed.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

private:
    friend class World;
    friend class ObjectTable;
    ObjectId m_id;
    World* m_world = nullptr;
    bool m_destroyed = false;
    std::shared_ptr<std::atomic<bool>> m_life;
};

}  // namespace engine
