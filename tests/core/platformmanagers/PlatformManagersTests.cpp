/*
 * Exercises the platform-facing managers and small components. The tracking and notification
 * managers are made by interface through the boot factories, while components are added to game
 * objects and driven by Step or direct calls. The stored tracking answers need save data and a
 * device, so a second fixture connects both to Umbrella and runs its test once with a hard prompt
 * and once without.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/boot/BootFactories.h"
#include "core/brenlo/Brenlo.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/platformmanagers/BNIDFAManager.h"
#include "core/platformmanagers/LocalPushNotification.h"
#include "core/platformmanagers/MixingAnimator.h"
#include "core/platformmanagers/NativeReviewRequest.h"
#include "core/platformmanagers/PlatformManagersTypes.h"
#include "core/platformmanagers/SmallComponents.h"
#include "core/platformmanagers/TouchCounterRecorder.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Base64.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/spline/SplineMesh.h"
#include "tests/support/TestWorld.h"

namespace {

// Coroutines are started on a component, so this empty one exists only to run the review request.
class Host : public engine::Behaviour {};

class PlatformManagersTest : public TestWorld {
protected:
    PlatformManagersTest() { BNCore::RegisterPlatformManagersTypes(); }
};

TEST_F(PlatformManagersTest, TheTrackingManagerAnswersAtOnceAndNeverReportsAnAnswer) {
    BNCore::IDFA::BNIDFAManager::RegisterWithBoot(World());
    auto manager = World().Service<BNCore::BootFactories>().Make<BNCore::IIDFAManager>();
    ASSERT_TRUE(manager);
    int completed = 0;
    // Subscribed before Initialise because the event is raised inside that call; a later
    // subscriber would leave completed at 0.
    auto subscription = BNCore::CoreEvents::OnIDFACompleted.Subscribe([&] { ++completed; });
    manager->Initialise(nullptr, nullptr);
    EXPECT_EQ(completed, 1);
    int calls = 0;
    manager->TryShowIDFAPopUp([&] { ++calls; });
    manager->TryShowSoftIDFAPopUp([&] { ++calls; });
    manager->TryShowHardIDFAPopUp([&] { ++calls; });
    manager->TryShowUsingTimeDelay([&] { ++calls; });
    // An empty callback is accepted. The count below is 4 because the four callbacks before it run
    // inside their calls, with no Step needed.
    manager->TryShowIDFAPopUp({});
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(manager->IsIDFAAnswered());
    EXPECT_FALSE(manager->IsIDFARejected());
}

TEST_F(PlatformManagersTest, NotificationsAndReviewsDoNothing) {
    BNCore::LocalPushNotification::RegisterWithBoot(World());
    auto made = World().Service<BNCore::BootFactories>().Make<BNCore::ILocalPushNotification>();
    ASSERT_TRUE(made);
    made->Initialise();
    made->CreateLocalPushNotification(1000, "t", "b", "k");
    EXPECT_EQ(BNCore::LocalPushNotification().SendLocalPushNotification(1000, "t", "b", "k"), -1);

    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    bool called = false;
    // Both callbacks set the same flag, so a false value after three frames shows that neither
    // ran.
    auto handle = host->StartCoroutine(
        BNCore::NativeReviewRequest::RequestReview([&] { called = true; }, [&] { called = true; }));
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(handle.IsValid());
}

TEST_F(PlatformManagersTest, TheHeatMapCountsPressesInTopDownRowsAndWrapsAt256) {
    engine::Screen::SetSize(500, 1000);
    auto* recorder = engine::GameObject::Create("Heat")->AddComponent<BNCore::TouchCounterRecorder>();
    recorder->StartHeatMap(false);
    // The positions below fit 5 columns and 10 rows of 100-pixel cells. Pixel (499, 999) is column
    // 4 of row 9, so its index is 9 * 5 + 4 = 49.
    ASSERT_EQ(recorder->Counters().size(), 50u);
    recorder->UpdateCounter(0, 0);      // top-left cell
    recorder->UpdateCounter(499, 999);  // bottom-right cell
    recorder->UpdateCounter(500, 10);   // right of the screen: ignored
    EXPECT_EQ(recorder->Counters()[0], 1);
    EXPECT_EQ(recorder->Counters()[49], 1);
    // The cell already holds 1, so 256 more presses make 257, which wraps to 1.
    for (int i = 0; i < 256; ++i) recorder->UpdateCounter(0, 0);
    EXPECT_EQ(recorder->Counters()[0], 1);  // modulo 256
    // A pointer press at y = height (the top edge, pointer y grows upwards) is row 0.
    recorder->ResetHeatMap();
    // UpdateCounter takes y measured from the top, that is, height minus pointer y. Here that is
    // 0, and x = 120 falls in column 1, hence index 1.
    recorder->UpdateCounter(120, 1000.0f - 1000.0f);
    EXPECT_EQ(recorder->Counters()[1], 1);
    const auto decoded = BNCore::Base64::Decode(recorder->GetBase64());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), 50u);
    EXPECT_EQ(static_cast<uint8_t>((*decoded)[1]), 1);
}

TEST_F(PlatformManagersTest, ATriggerEnterFlipsTheUIElement) {
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* toggle = zone->AddComponent<BNCore::ToggleBehaviourByTrigger>();
    auto* element = engine::GameObject::Create("Element")->AddComponent<BNCore::UITextLookup>();
    toggle->m_UIElement = element;
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({9, 0, 0});
    ball->AddComponent<engine::BoxCollider>();
    // Two steps with the boxes 9 units apart settle the state without contact, so the later move
    // counts as an enter.
    Step(2, 0.02);
    EXPECT_TRUE(element->IsEnabled());
    ball->GetTransform()->SetPosition({0, 0, 0});
    // The boxes still overlap in the second step. Flipping on each overlapping step, not just on
    // enter, would switch the element back on.
    Step(2, 0.02);
    EXPECT_FALSE(element->IsEnabled());
}

}  // namespace

namespace {

// A device with or without a hard tracking prompt.
class PromptDevice : public BNCore::IDeviceSettingsManager {
public:
    explicit PromptDevice(bool hard) : m_hard(hard) {}
    std::string GetLanguageCode() const override { return "en"; }
    std::string GetRegion() const override { return "GB"; }
    bool HasStoragePermission() const override { return true; }
    // Only this answer varies; the soft prompt is fixed at false so that it cannot explain a
    // difference between the runs.
    bool IsIDFAHardPopUpAvailable() const override { return m_hard; }
    bool IsIDFASoftPopUpAvailable() const override { return false; }

private:
    bool m_hard;
};

// A world whose facade holds the game's save buckets and a device, as after the boot.
class TrackingAnswersTest : public TestWorld, public ::testing::WithParamInterface<bool> {
protected:
    TrackingAnswersTest() {
        BNCore::RegisterBrenloTypes();
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.deviceSettingsManager =
            BNCore::ServiceRef<BNCore::IDeviceSettingsManager>(std::make_shared<PromptDevice>(GetParam()));
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    }
};

TEST_P(TrackingAnswersTest, TheStoredAnswersCountOnlyWhereTheDeviceHasAHardPrompt) {
    const bool hardPrompt = GetParam();
    // Initialise is not called. One object serves all the checks, and its answers follow each
    // SetBool because the stored values are read at query time.
    BNCore::IDFA::BNIDFAManager manager;
    EXPECT_FALSE(manager.IsIDFAAnswered());
    Brenlo::SetBool(BNCore::IDFA::BNIDFAManager::IDFA_HARD_ANSWERED, true);
    // The stored flag is true in both runs, yet it counts only with the hard prompt: the result is
    // true for one device and false for the other.
    EXPECT_EQ(manager.IsIDFAAnswered(), hardPrompt);
    EXPECT_FALSE(manager.IsIDFARejected());  // accepted by default
    Brenlo::SetBool(BNCore::IDFA::BNIDFAManager::IDFA_HARD_ACCEPTED, false);
    EXPECT_EQ(manager.IsIDFARejected(), hardPrompt);
}

INSTANTIATE_TEST_SUITE_P(Devices, TrackingAnswersTest, ::testing::Bool());

TEST_F(PlatformManagersTest, TheMixingAnimatorSwaysTheSecondKeyAndAsksForARebuild) {
    engine::GameObject* object = engine::GameObject::Create("Mesh");
    auto* mesh = object->AddComponent<engine::SplineMesh>();
    object->AddComponent<BNCore::MixingAnimator>();
    Step(1, 0.5);  // awake: nothing to sway yet, and no rebuild asked
    EXPECT_FALSE(mesh->ConsumeRebuild());

    // The curve is set after awake, so the animator has to pick it up later. The outer values 2
    // and 3 lie outside the range of a sine, so a sway written to the wrong key would show.
    mesh->SetMixCurve(engine::AnimationCurve({{0.0f, 2.0f}, {1.0f, 0.0f}, {2.0f, 3.0f}}));
    Step(3, 0.5);
    EXPECT_TRUE(mesh->ConsumeRebuild());
    // Time is read after the last step, so it is the time the animator saw in that frame.
    EXPECT_FLOAT_EQ(mesh->GetMixCurve().GetKey(1).value, static_cast<float>(std::sin(engine::Time::time())));
    EXPECT_FLOAT_EQ(mesh->GetMixCurve().GetKey(0).value, 2.0f);
    EXPECT_FLOAT_EQ(mesh->GetMixCurve().GetKey(2).value, 3.0f);
}

}  // namespace
