#pragma once
#include "platform/engine/Event.h"

namespace BNCore {

// Popup counts for whoever wants to follow them. The popup base raises PopUpShown with the number of
// open popups both when one opens (after the count rose) and when one is destroyed (after it fell);
// PopUpClosed is there for symmetry and raised by nothing.
class UIEvents {
public:
    inline static engine::Event<int> PopUpShown;
    inline static engine::Event<int> PopUpClosed;

    static void SendPopUpShownEvent(int totalActivePopUps);
    static void SendPopUpClosedEvent(int totalActivePopUps);
};

}  // namespace BNCore
