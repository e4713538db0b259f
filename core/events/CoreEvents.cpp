/*
 * Passes each announcement to its matching static event, which is shared by the whole program. The
 * senders keep no state and check no arguments, so flags and popup pointers reach the handlers as
 * given.
 */
#include "core/events/CoreEvents.h"

namespace BNCore {

void CoreEvents::SendSystemBackPressedEvent() {
    SystemBackPressed.Send();
}
void CoreEvents::SendPopupShownEvent(PopUpBase* popUpBase) {
    PopupShown.Send(popUpBase);
}
void CoreEvents::SendPopupClosedEvent(PopUpBase* popUpBase) {
    PopupClosed.Send(popUpBase);
}
// Sends to the high-priority listeners alone; the caller makes the low-priority call separately
// and thereby decides what runs between them.
void CoreEvents::SendHighPriorityOnApplicationPauseEvent(bool pause) {
    highPriorityOnApplicationPause.Send(pause);
}
void CoreEvents::SendLowPriorityOnApplicationPauseEvent(bool pause) {
    lowPriorityOnApplicationPause.Send(pause);
}
void CoreEvents::SendHighPriorityOnApplicationQuitEvent() {
    highPriorityOnApplicationQuit.Send();
}
void CoreEvents::SendLowPriorityOnApplicationQuitEvent() {
    lowPriorityOnApplicationQuit.Send();
}
void CoreEvents::SendNewPlayRecordedEvent() {
    newPlayRecorded.Send();
}
void CoreEvents::SendOnIDFACompleted() {
    OnIDFACompleted.Send();
}
void CoreEvents::SendOnSplashScreenCompleted(bool comingFromSplash) {
    OnSplashScreenCompleted.Send(comingFromSplash);
}
void CoreEvents::SendOnCanvasChangedEvent() {
    OnCanvasChanged.Send();
}

}  // namespace BNCore
