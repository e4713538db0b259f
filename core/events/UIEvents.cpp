/*
 * Passes popup counts to the static events exactly as the caller computed them.
 */
#include "core/events/UIEvents.h"

namespace BNCore {

void UIEvents::SendPopUpShownEvent(int totalActivePopUps) {
    PopUpShown.Send(totalActivePopUps);
}
void UIEvents::SendPopUpClosedEvent(int totalActivePopUps) {
    PopUpClosed.Send(totalActivePopUps);
}

}  // namespace BNCore
