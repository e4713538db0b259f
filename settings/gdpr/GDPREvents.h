#pragma once
#include "platform/engine/Event.h"

namespace BNGDPR {

// Consent's hub: whether the user may be tracked, raised on every consent update, and again 2 s of
// scaled game time later.
class GDPREvents {
public:
    inline static engine::Event<bool> GDPRCanTrackEvent;
    inline static engine::Event<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent.Send(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent.Send(canTrack); }
};

}  // namespace BNGDPR
