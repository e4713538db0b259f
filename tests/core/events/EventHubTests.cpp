/*
 * Checks the static event hubs: that senders raise the event they are named for, and how the event
 * type treats order, repeated subscriptions and changes during a send. Handlers append to a local
 * list, and the tests compare the whole list, so a missing, doubled or misplaced call shows. The
 * sends run their handlers before returning, so no frame has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/BNLoadEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameCoreEvents.h"
#include "core/events/UIEvents.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::CoreEvents;

class EventHubTest : public TestWorld {};

TEST_F(EventHubTest, EverySenderReachesItsOwnEventOnly) {
    std::vector<std::string> heard;
    engine::Subscriptions subscriptions;
    // The handler takes any arguments, so one helper fits events with different signatures. The
    // name is copied because the parameter ends with this call, while the list is captured by
    // reference and has to outlive the sends.
    const auto listen = [&](auto& event, std::string name) {
        subscriptions.Add(event.Subscribe([&heard, name](auto&&...) { heard.push_back(name); }));
    };
    listen(CoreEvents::SystemBackPressed, "back");
    listen(CoreEvents::PopupShown, "popupShown");
    listen(CoreEvents::PopupClosed, "popupClosed");
    listen(CoreEvents::highPriorityOnApplicationPause, "highPause");
    listen(CoreEvents::lowPriorityOnApplicationPause, "lowPause");
    listen(CoreEvents::highPriorityOnApplicationQuit, "highQuit");
    listen(CoreEvents::lowPriorityOnApplicationQuit, "lowQuit");
    listen(CoreEvents::newPlayRecorded, "newPlay");
    listen(CoreEvents::OnIDFACompleted, "idfa");
    listen(CoreEvents::OnSplashScreenCompleted, "splash");
    listen(CoreEvents::OnCanvasChanged, "canvas");
    listen(BNCore::UIEvents::PopUpShown, "uiShown");
    listen(BNCore::UIEvents::PopUpClosed, "uiClosed");
    listen(BNGameCore::GameCoreEvents::LevelCompleted, "level");
    listen(BNGameCore::BNLoadEvents::LoadScreenClosedEvent, "loadClosed");

    CoreEvents::SendSystemBackPressedEvent();
    // A null popup is enough, since the event just passes it on and the handler ignores it.
    CoreEvents::SendPopupShownEvent(nullptr);
    CoreEvents::SendPopupClosedEvent(nullptr);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(true);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
    CoreEvents::SendNewPlayRecordedEvent();
    CoreEvents::SendOnIDFACompleted();
    CoreEvents::SendOnSplashScreenCompleted(false);
    CoreEvents::SendOnCanvasChangedEvent();
    BNCore::UIEvents::SendPopUpShownEvent(1);
    BNCore::UIEvents::SendPopUpClosedEvent(0);
    BNGameCore::GameCoreEvents::SendLevelCompletedEvent();
    BNGameCore::BNLoadEvents::SendLoadScreenClosedEvent();

    // Senders were called in the order of subscription, so one raising a second event, or its
    // neighbour's, would break the match.
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "popupShown", "popupClosed", "highPause", "lowPause",
                                               "highQuit", "lowQuit", "newPlay", "idfa", "splash", "canvas",
                                               "uiShown", "uiClosed", "level", "loadClosed"}));
}

TEST_F(EventHubTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    CoreEvents::SendOnSplashScreenCompleted(true);  // nobody listens: nothing happens
    std::vector<std::string> heard;
    engine::Subscription first = CoreEvents::OnSplashScreenCompleted.Subscribe(
        [&](bool fromSplash) { heard.push_back(std::string("first:") + (fromSplash ? "true" : "false")); });
    const auto second = [&](bool) { heard.push_back("second"); };
    engine::Subscription secondA = CoreEvents::OnSplashScreenCompleted.Subscribe(second);
    // The same callable subscribed again makes a second, independent subscription, so one send
    // runs it twice.
    engine::Subscription secondB = CoreEvents::OnSplashScreenCompleted.Subscribe(second);

    CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:true", "second", "second"}));

    heard.clear();
    secondA.Unsubscribe();  // one subscription goes, the other stays
    CoreEvents::SendOnSplashScreenCompleted(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:false", "second"}));
}

TEST_F(EventHubTest, UnsubscribingDuringASendLetsTheRestOfThatSendRun) {
    std::vector<std::string> heard;
    // Declared empty before they are filled, because the first handler refers to self and other by
    // reference, and other is assigned after that handler is made.
    engine::Subscription self, other, last;
    self = CoreEvents::OnCanvasChanged.Subscribe([&] {
        heard.push_back("self");
        self.Unsubscribe();
        other.Unsubscribe();
    });
    other = CoreEvents::OnCanvasChanged.Subscribe([&] { heard.push_back("other"); });
    last = CoreEvents::OnCanvasChanged.Subscribe([&] { heard.push_back("last"); });

    CoreEvents::SendOnCanvasChangedEvent();
    // A send works through the handlers present when it began, so "other" still runs after being
    // unsubscribed. Whatever a handler uses must therefore stay alive until the current send is
    // over; the change takes effect from the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "other", "last"}));
    heard.clear();
    CoreEvents::SendOnCanvasChangedEvent();
    EXPECT_EQ(heard, std::vector<std::string>{"last"});
}

}  // namespace
