#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Vector3.h"

class ZombieArea;

namespace engine {
class World;
template <class T>
class TypeInfo;
}  // namespace engine

// A stage's zombie areas: initialises them in order when it starts (so when the stage's level
// objects activate), then announces itself so the car passes its position to every area.
class ZombieAreaController : public engine::Behaviour {
public:
    using ZombieAreaDelegate = std::function<void(ZombieAreaController* controller)>;

    // The controller created last in this world (none once it is gone).
    static ZombieAreaController* CurrentInstance();
    inline static engine::Event<ZombieAreaController*> ZombieAreaChanged;
    // Raises ZombieAreaChanged when someone listens.
    static void SendZombieAreaChangedEvent(ZombieAreaController* controller);

    static void Reflect(engine::TypeInfo<ZombieAreaController>& t);

    void InitialiseAreas();
    bool IsInitialised() const { return m_isInitialised; }
    // Called each frame by the car.
    void UpdatePlayerPosInAreas(engine::Vector3 position);

    const std::vector<engine::Ref<ZombieArea>>& GetZombieAreas() const { return m_zombieAreas; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FindAreas();

    bool m_isInitialised = false;
    std::vector<engine::Ref<ZombieArea>> m_zombieAreas;
};

// Per world: the controller created last.
class ZombieAreaControllerState : public engine::WorldService {
public:
    explicit ZombieAreaControllerState(engine::World&) {}
    engine::Ref<ZombieAreaController> s_currentInstance;
};
