#pragma once
#include "platform/engine/Event.h"

// The announcement of a game start, which the bank needs for its stage earnings but which belongs to
// the game module above the economy. The game hands its hub's event over once at registration; a
// bank that wakes while none is set records no stage start.
//
// The event must outlive every bank that subscribes to it (a static hub member does).
class BankGameplayHook {
public:
    static void SetGameStartedEvent(engine::Event<>* gameStarted);
    static engine::Event<>* GetGameStartedEvent();
};
