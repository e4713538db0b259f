#pragma once
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

// Whether a prize box is open, per world.
class PrizeBoxState : public engine::WorldService {
public:
    explicit PrizeBoxState(engine::World&) {}
    bool m_isShowing = false;
};
