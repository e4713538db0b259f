#pragma once
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Old level-chunk pieces kept for scenes that still hold them.
namespace BNGameplayDeprecated {

// A level chunk with an authored end point and end direction (in its own rotation).
class Chunk : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Chunk>& t);

    // The stored vectors turned by the chunk's rotation.
    engine::Vector3 EndPoint() const;
    engine::Vector3 EndPointForward() const;
    void SetEndPoint(engine::Vector3 endPoint) { m_endPoint = endPoint; }
    // Destroys the chunk's object.
    void HandleCleanChunks();

    engine::Vector3 m_endPoint{};
    engine::Vector3 m_endPointForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 m_helperLinesOffset{};
    bool m_drawGizmos = true;
};

// An empty scene singleton.
class ScenarioManager : public BNCore::MonoSingleton<ScenarioManager> {
public:
    static void Reflect(engine::TypeInfo<ScenarioManager>& t);

protected:
    void Init() override {}
};

}  // namespace BNGameplayDeprecated
