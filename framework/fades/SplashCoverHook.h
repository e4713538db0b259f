#pragma once
#include "platform/engine/Event.h"

namespace BNGameplay {

// The "first stage generated" announcement the splash cover waits for belongs to the game module
// above the framework; the game hands its hub's event over once at registration. A cover that wakes
// while none is set stays up until something else removes it.
//
// The event must outlive every cover that subscribes to it (a static hub member does).
class SplashCoverHook {
public:
    static void SetLevelGeneratedEvent(engine::Event<>* levelGenerated);
    static engine::Event<>* GetLevelGeneratedEvent();
};

}  // namespace BNGameplay
