#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

// Stand-in for the start screen, which comes later: once the first stage has loaded, play starts at
// once instead of after the start screen fades out.
class PlayStartStandIn : public engine::WorldService {
public:
    explicit PlayStartStandIn(engine::World& world);

private:
    bool m_gameStarted = false;
    engine::Subscription m_levelGenerated;
};
