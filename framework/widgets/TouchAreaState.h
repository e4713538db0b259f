#pragma once
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNGameplay {

// Whether a press is down on any touch area of the world: one flag shared by all of them.
class TouchAreaState : public engine::WorldService {
public:
    explicit TouchAreaState(engine::World&) {}
    bool m_pressed = false;
};

}  // namespace BNGameplay
