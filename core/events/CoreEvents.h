#pragma once
#include "platform/engine/Event.h"

namespace BNCore {

class PopUpBase;

// Happenings of the service layer that many parts care about, announced without the sender and the
// listeners knowing each other. A send calls the handlers in subscription order and does nothing
// without subscribers; a handler subscribed twice runs twice, and dropping one Subscription removes
// one of them. Subscribing is safe from any thread; sends happen on the main thread.
class CoreEvents {
public:
    // Raised by nothing in this build; every open popup listens.
    inline static engine::Event<> SystemBackPressed;
    inline static engine::Event<PopUpBase*> PopupShown;
    inline static engine::Event<PopUpBase*> PopupClosed;
    // The boot's pause and quit fan-out: the high-priority ones before the services, the
    // low-priority ones after them.
    inline static engine::Event<bool> highPriorityOnApplicationPause;
    inline static engine::Event<bool> lowPriorityOnApplicationPause;
    inline static engine::Event<> highPriorityOnApplicationQuit;
    inline static engine::Event<> lowPriorityOnApplicationQuit;
    inline static engine::Event<> newPlayRecorded;
    inline static engine::Event<> OnIDFACompleted;
    // True when a splash finished; false when the boot found no splash to wait for.
    inline static engine::Event<bool> OnSplashScreenCompleted;
    inline static engine::Event<> OnCanvasChanged;

    static void SendSystemBackPressedEvent();
    static void SendPopupShownEvent(PopUpBase* popUpBase);
    static void SendPopupClosedEvent(PopUpBase* popUpBase);
    static void SendHighPriorityOnApplicationPauseEvent(bool pause);
    static void SendLowPriorityOnApplicationPauseEvent(bool pause);
    static void SendHighPriorityOnApplicationQuitEvent();
    static void SendLowPriorityOnApplicationQuitEvent();
    static void SendNewPlayRecordedEvent();
    static void SendOnIDFACompleted();
    static void SendOnSplashScreenCompleted(bool comingFromSplash);
    static void SendOnCanvasChangedEvent();
};

}  // namespace BNCore
