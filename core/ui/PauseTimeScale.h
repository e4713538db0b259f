#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// Placed on popups that stop the game: the game time stands still while any of them exists.
class PauseTimeScale : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<PauseTimeScale>& t);
    // Pauses alive in the current world.
    static int PauseCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_counted = false;
};

// The number of live pauses of one world.
class PauseTimeScaleCount : public engine::WorldService {
public:
    explicit PauseTimeScaleCount(engine::World&) {}
    int m_pauseCount = 0;
};

}  // namespace BNCore
