/*
 * Exercises the advert, timer and SDK start-up components that stand in the game without real
 * adverts behind them. Widgets are built from small prefabs written by the fixture, then driven by
 * stepping frames, and their effects are read from child objects or from static events. Most timer
 * tests rely on the step size: Step(n, 0.5) moves time by n half seconds. The later tests boot the
 * services as well, because popups, analytics and SDK activation need more than a bare scene.
 */
#include <memory>
#include <string>

#include "core/facade/AdsAccess.h"
#include "core/facade/Umbrella.h"
#include "core/ui/PopUpBase.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/SocialSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "settings/analytics/AnalyticsManager.h"
#include "settings/inert/ClearInterstitialPopUp.h"
#include "settings/inert/InertTypes.h"
#include "settings/inert/SdkStarter.h"
#include "settings/inert/SmallAdWidgets.h"
#include "settings/inert/TimerWidgets.h"
#include "settings/inert/XPromoEvents.h"
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

namespace {

class InertModuleTest : public SettingsServicesWorld {
protected:
    // Both registrations precede any load, as the prefabs below name UI and inert components by
    // type.
    InertModuleTest() {
        engine::RegisterUiTypes();
        BNAds::RegisterInertTypes();
    }
    // Returns the template itself, for callers that instantiate it on their own, such as
    // ShowPopup; Load returns an instance instead.
    engine::GameObject* LoadTemplate(const std::string& name, const std::string& json) {
        WriteAsset("Resources/Tests/" + name + ".prefab.json", json);
        return engine::Resources::Load<engine::GameObject>("Tests/" + name);
    }
    engine::GameObject* Load(const std::string& name, const std::string& json) {
        return engine::Instantiate(LoadTemplate(name, json));
    }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        // Passing true includes inactive objects, without which the timer's button, inactive at
        // first, could not be found. The first match wins, and a missing name gives null.
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->GetGameObject()->GetName() == name) return t->GetGameObject();
        return nullptr;
    }
    // A count-down widget of `type` with its timer text, fill and button (or without the button).
    engine::GameObject* Timer(const std::string& type, bool withButton = true) {
        // Leaving the button out removes only the field that links to it. The object with id 4
        // stays in the prefab, so a test can check that it was left inactive. The B or N suffix
        // gives the two shapes separate asset files.
        const std::string button = withButton ? R"(, "m_button": {"ref": 4})" : "";
        return Load(type + (withButton ? "B" : "N"),
                    R"({"id": 1, "name": "Timer", "components": [{"type": ")" + type +
                        R"(", "fields": {"m_timerText": {"ref": 2}, "m_timerSprite": {"ref": 3})" + button +
                        R"(}}], "children": [
            {"id": 2, "name": "Text", "components": [{"type": "Text"}]},
            {"id": 3, "name": "Fill", "components": [{"type": "Image"}]},
            {"id": 4, "name": "Button", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    }
};

TEST_F(InertModuleTest, TheAdvertAccessorsAnswerAtOnce) {
    BNCore::Umbrella::Instance().InitialiseAdsUmbrella();
    BNCore::AdsAccess& ads = *BNCore::Umbrella::Instance().Ads();
    EXPECT_FALSE(ads.CanShowRewardAd("shop"));
    // Starts empty, so the comparison below fails if the callback has not run by the time
    // ShowRewardAd returns; no frame is stepped in between.
    std::optional<BNCore::VideoResult> result;
    ads.ShowRewardAd("shop", [&result](BNCore::VideoResult r) { result = r; });
    // The advert counts as watched although CanShowRewardAd answered false, so code waiting for
    // the result goes on.
    EXPECT_EQ(result, BNCore::VideoResult::Finished);
    bool finished = false;
    ads.ShowInterstitialAd("level", [&finished] { finished = true; });
    EXPECT_TRUE(finished);
}

TEST_F(InertModuleTest, ACountDownShowsWholeSecondsThenSwapsTheTextForTheButton) {
    engine::GameObject* timer = Timer("SkipCounterController");
    auto* counter = timer->GetComponent<BNAds::SkipCounterController>();
    Step(1);  // Start fetches the widgets
    counter->StartTimer();
    // Half a second into a ten second count, 9.5 seconds remain: the text rounds up to "10" while
    // the fill is 9.5 / 10 = 0.95.
    Step(1, 0.5);
    EXPECT_EQ(Child(timer, "Text")->GetComponent<engine::Text>()->GetText(), "10");
    EXPECT_FLOAT_EQ(Child(timer, "Fill")->GetComponent<engine::Image>()->GetFillAmount(), 0.95f);
    // Twenty more half seconds bring the total to 10.5, past the end of the count.
    Step(20, 0.5);
    EXPECT_FALSE(Child(timer, "Text")->IsActiveSelf());
    EXPECT_TRUE(Child(timer, "Button")->IsActiveSelf());

    int skips = 0;
    int exits = 0;
    engine::Subscription skip =
        BNAds::XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Subscribe([&] { ++skips; });
    engine::Subscription exit =
        BNAds::XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Subscribe([&] { ++exits; });
    // The skip counter must raise the skip event alone; the exit event is watched to show that the
    // two are not mixed up.
    Child(timer, "Button")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(exits, 0);
}

TEST_F(InertModuleTest, WithoutItsButtonACountDownSwapsNothing) {
    engine::GameObject* timer = Timer("CloseCounterController", false);
    Step(1);
    timer->GetComponent<BNAds::CloseCounterController>()->StartTimer();
    // Runs for fifteen seconds. With no linked button the text must stay visible, since hiding it
    // would leave nothing in its place.
    Step(30, 0.5);
    EXPECT_TRUE(Child(timer, "Text")->IsActiveSelf());
    EXPECT_FALSE(Child(timer, "Button")->IsActiveSelf());
}

TEST_F(InertModuleTest, ADurationTimerRaisesItsEventOnce) {
    int ended = 0;
    engine::Subscription heard =
        BNAds::XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Subscribe([&] { ++ended; });
    engine::GameObject* object = engine::GameObject::Create("Duration");
    auto* timer = object->AddComponent<BNAds::DurationTimer>();
    // Started before a single frame has run, so the timer cannot depend on an earlier Start.
    timer->StartTimer();
    // Fifteen seconds go well past the end, so a timer that raised its event on each later frame
    // would be counted more than once.
    Step(30, 0.5);
    EXPECT_EQ(ended, 1);
}

TEST_F(InertModuleTest, ASecondClearInterstitialClosesTheFirst) {
    Boot();
    // The root canvas is in place before the first popup is shown.
    m_coreUI->canvas = engine::GameObject::Create("Root")->AddComponent<engine::Canvas>();
    engine::GameObject* popupTemplate = LoadTemplate(
        "Clear", R"({"id": 1, "name": "Clear", "components": [{"type": "ClearInterstitialPopUp"}]})");
    auto* first = BNCore::PopUpBase::ShowPopup<BNAds::ClearInterstitialPopUp>(popupTemplate);
    ASSERT_NE(first, nullptr);
    // Taken while the popup is alive. The raw pointer says nothing about destruction, whereas this
    // reference turns false once the object is gone.
    engine::Ref<BNAds::ClearInterstitialPopUp> firstRef(first);
    auto* second = BNCore::PopUpBase::ShowPopup<BNAds::ClearInterstitialPopUp>(popupTemplate);
    // Closing takes effect over the following frames, so the first popup is checked after two of
    // them.
    Step(2);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(BNAds::ClearInterstitialPopUp::Current(), second);
}

TEST_F(InertModuleTest, OfferedAdvertsAreCountedInOneEventSentAtThePause) {
    EnableStream(100);
    Boot();
    auto manager = std::make_shared<BNAnalytics::AnalyticsManager>();
    BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(manager);
    manager->Initialise();
    // Two separate objects each offer one advert, and the expected result is one event with the
    // value 2, not two events.
    engine::GameObject::Create("OfferA")->AddComponent<BNAds::RewardAdOfferedTrigger>();
    engine::GameObject::Create("OfferB")->AddComponent<BNAds::RewardAdOfferedTrigger>();
    Step(1);  // both start
    // The suspend notice comes before the pause, and the second stepped afterwards gives the post
    // time to go out.
    manager->AppSuspendHasBegun(true);
    manager->DoOnApplicationPause(true);
    StepSeconds(1.0);
    ASSERT_EQ(StreamPosts().size(), 1u);
    const std::string body = StreamPosts()[0].body;
    const std::size_t at = body.find("\"event_info_type\":\"ad_reward_offered\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts one event out of the post: from the last opening brace before the type to the first
    // closing brace after it. This works while the event is a flat object; a nested one would cut
    // it short. The checks then apply to this event and not to others in the same body.
    const std::size_t begin = body.rfind('{', at);
    const std::string event = body.substr(begin, body.find('}', at) - begin);
    EXPECT_NE(event.find("\"app_ad_value\":2"), std::string::npos);
    EXPECT_EQ(event.find("event_join_id"), std::string::npos);
}

TEST_F(InertModuleTest, TheSdkStarterSetsTheFrameRateAndStartsTheSdks) {
    WriteAsset("Resources/Configs/SocialSdkConfig.asset.json",
               R"({"type": "SocialSdkConfig", "fields": {"m_appId": "app-1"}})");
    // Set before the starter runs so that it meets the failure. The social SDK must start all the
    // same.
    engine::CrashReporter::Get().SetDependencyStatus(engine::DependencyStatus::Missing);
    engine::GameObject* object = engine::GameObject::Create("Sdks");
    auto* starter = object->AddComponent<BNGameplay::Analytics>();
    // No frame has been stepped yet, so the frame rate has to be set as the component is added.
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 60);
    engine::SocialSdk& social = engine::SocialSdk::Get();
    World().SendApplicationPause(false);  // before the SDK is initialised: nothing reported
    EXPECT_EQ(social.ActivationCount(), 0);
    Step(3);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "crash reporter dependencies: missing"));
    ASSERT_TRUE(social.IsInitialised());
    // This one activation comes from the initialisation; the resume sent earlier was dropped, not
    // saved up. Each resume from now on adds one, as the next lines show.
    EXPECT_EQ(social.ActivationCount(), 1);
    (void)starter;
    World().SendApplicationPause(false);
    EXPECT_EQ(social.ActivationCount(), 2);
}

}  // namespace
