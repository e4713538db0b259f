#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

// Stand-in for the splash's load manager and the start screen, which come later: once the boot has
// reported its splash done, the main scene opens (single mode, once); once the first stage has
// loaded, play starts at once instead of after the start screen fades out.
class PlayStartStandIn : public engine::WorldService {
public:
    explicit PlayStartStandIn(engine::World& world);

private:
    bool m_mainSceneRequested = false;
    bool m_gameStarted = false;
    engine::Subscription m_splashCompleted;
    engine::Subscription m_levelGenerated;
};
