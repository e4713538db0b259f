/*
 * Boots the haptics service in a simulated world and checks which pulses come out, when, and what
 * stops them. Pulses are observed at two ends: tests that call Boot read the platform's own list
 * through Performed(), while tests that call Counting read game times from m_pulses. The service
 * made by Boot is shared with the facade, so calls through Umbrella, Brenlo and m_service act on
 * the same state. Bursts and presses advance when a test calls Step, so a test must step before it
 * expects a later pulse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "core/haptics/HapticsAndroid.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/HapticsTypes.h"
#include "core/save/BucketHaptic.h"
#include "platform/device/HapticFeedback.h"
#include "platform/device/NativePluginNames.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/UiTypes.h"
#include "tests/core/audio/AudioTestWorld.h"
#include "tests/core/audio/UiPress.h"

namespace {

using BNHaptics::HapticsManager;
using BNHaptics::HapticType;

// Counts the pulses a back end is asked for; `times` records the game time of each.
class CountingHaptics final : public BNHaptics::HapticsBase {
public:
    // Holds a reference to `times`, not a copy, which is how pulses recorded here reach the
    // fixture's m_pulses.
    CountingHaptics(std::vector<double>& times, bool supported) : m_times(times), m_supported(supported) {}
    bool IsSupported() override { return m_supported; }
    // The type is dropped, so tests on this back end can tell how many pulses came and when, but
    // not which kind.
    void Trigger(HapticType) override { m_times.push_back(engine::Time::time()); }

private:
    std::vector<double>& m_times;
    bool m_supported;
};

// The facade and analytics of the audio tests, with the haptics manager made as the boot makes it.
class HapticsTest : public AudioTestWorld {
protected:
    HapticsTest() { BNHaptics::RegisterHapticsTypes(); }

    // Changes the memory figure alone: the current facts are read, edited and written back, so the
    // other host facts keep their values.
    void SetMemory(int megabytes) {
        engine::SystemInfo& info = World().Service<engine::SystemInfo>();
        engine::HostFacts facts = info.Facts();
        facts.systemMemoryMb = megabytes;
        info.SetFacts(facts);
    }
    // The boot's haptics step, on a device with `megabytes` of memory.
    BNHaptics::HapticsManagerService& Boot(int megabytes) {
        // Set before the service initialises, so a support check made at any point of the boot
        // sees this figure.
        SetMemory(megabytes);
        m_service = std::make_shared<BNHaptics::HapticsManagerService>();
        m_service->Initialise();
        // The facade gets the same shared instance, so a switch flipped through Umbrella also
        // shows in the returned service.
        BNCore::Umbrella::Instance().InitialiseHapticsUmbrella(m_service);
        return *m_service;
    }
    // A manager on its own object with a counting back end.
    HapticsManager& Counting(bool supported = true) {
        // A new object on each call, but the managers all write into the one m_pulses; a test with
        // two of them would see their pulses mixed.
        auto* manager = engine::GameObject::Create("Counted")->AddComponent<HapticsManager>();
        manager->Initialise(std::make_unique<CountingHaptics>(m_pulses, supported));
        return *manager;
    }
    // The list grows through the whole test, so callers compare totals or the difference between
    // two sizes.
    const std::vector<int>& Performed() { return World().Service<engine::HapticFeedback>().Performed(); }

    std::shared_ptr<BNHaptics::HapticsManagerService> m_service;
    std::vector<double> m_pulses;
};

TEST_F(HapticsTest, OnlyADeviceWithAtLeast1024MegabytesVibratesAndEveryTypeGivesTheVirtualKeyFeedback) {
    BNHaptics::HapticsManagerService& low = Boot(1023);
    ASSERT_NE(low.GetManager(), nullptr);
    EXPECT_EQ(low.GetManager()->GetGameObject()->GetName(), "Haptics");
    EXPECT_FALSE(low.GetSupported());
    EXPECT_FALSE(BNCore::Umbrella::Instance().Haptics()->GetSupported());
    Brenlo::TriggerHaptics(HapticType::HEAVY);
    EXPECT_TRUE(Performed().empty());

    // The booted service is not asked again; a newly made back end shows that 1024 itself is
    // enough, one more than the refused 1023.
    SetMemory(1024);
    BNHaptics::HapticsAndroid android;
    EXPECT_TRUE(android.IsSupported());
    // Values 0 to 7 make eight triggers, hence eight equal entries in the expected list. A type
    // numbered above 7 would not be covered.
    for (int type = 0; type <= 7; ++type) android.Trigger(static_cast<HapticType>(type));
    EXPECT_EQ(Performed(), std::vector<int>(8, engine::native::VIRTUAL_KEY_VALUE));
}

TEST_F(HapticsTest, TheSwitchIsSavedReadAfreshAndReportedAndOffStopsEveryPulse) {
    BNHaptics::HapticsManagerService& haptics = Boot(2048);
    EXPECT_TRUE(haptics.GetSupported());
    EXPECT_TRUE(haptics.GetEnabled());
    haptics.Trigger(HapticType::SELECTION);
    EXPECT_EQ(Performed().size(), 1u);

    BNCore::Umbrella::Instance().Haptics()->SetEnabled(false);
    // Compares the whole event list, so the boot and the first pulse must not have reported
    // anything themselves.
    EXPECT_EQ(m_events, std::vector<std::string>{"player_interaction Haptics TOGGLED 0"});
    Brenlo::Save();
    // The fallback passed is true, so a false answer can come only from the stored value.
    EXPECT_FALSE(Restart()->GetBool(BNCore::BucketHaptic::HAPTIC_ENABLED, "", true));

    bool done = false;
    haptics.Trigger(HapticType::SELECTION);
    // A burst started while switched off still has to call back, or a caller waiting for its end
    // would hang; it just adds no pulse to the one counted before.
    haptics.TriggerBurst(3, 0.1f, HapticType::MEDIUM, false, [&] { done = true; });
    Step(10, 0.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(Performed().size(), 1u);
    // Support describes the device and stays true whatever the switch says.
    EXPECT_TRUE(haptics.GetSupported());

    // Written behind the manager's back: the next read sees it.
    Brenlo::SetBool(BNCore::BucketHaptic::HAPTIC_ENABLED, true);
    EXPECT_TRUE(haptics.GetEnabled());
    haptics.Trigger(HapticType::SELECTION);
    EXPECT_EQ(Performed().size(), 2u);
}

TEST_F(HapticsTest, ABurstPausesBelowItsSpacingAfterEachPulseThenCallsBack) {
    HapticsManager& haptics = Counting();
    std::vector<double> done;
    const double start = engine::Time::time();
    haptics.TriggerBurst(3, 0.1f, HapticType::MEDIUM, false, [&] { done.push_back(engine::Time::time()); });
    // The first pulse is given inside the call itself, before any frame has run.
    ASSERT_EQ(m_pulses.size(), 1u);
    EXPECT_EQ(m_pulses[0], start);
    Step(20, 0.01);
    ASSERT_EQ(m_pulses.size(), 3u);
    ASSERT_EQ(done.size(), 1u);
    // Each wait is under 0.1 s, and a wait resumes at the frame that passes it.
    EXPECT_LT(m_pulses[1] - m_pulses[0], 0.1 + 0.01 + 1e-9);
    EXPECT_LT(m_pulses[2] - m_pulses[1], 0.1 + 0.01 + 1e-9);
    EXPECT_LT(done[0] - m_pulses[2], 0.1 + 0.01 + 1e-9);
    // The callback follows the wait after the last pulse, so it can't come before that pulse.
    EXPECT_GE(done[0], m_pulses[2]);

    int immediate = 0;
    haptics.TriggerBurst(0, 0.1f, HapticType::MEDIUM, false, [&] { ++immediate; });
    // A burst of zero calls back at once, without a Step and without a pulse.
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(m_pulses.size(), 3u);
    EXPECT_THROW(haptics.TriggerBurst(2, std::nanf(""), HapticType::MEDIUM, false, {}), engine::Error);
}

TEST_F(HapticsTest, ABurstInRealTimeGoesOnWhileTheGameIsPausedAndOneInGameTimeWaits) {
    HapticsManager& haptics = Counting();
    // With scale 0 game time stands still, while the steps below still advance real time by 30 x
    // 0.02 = 0.6 s.
    engine::Time::SetTimeScale(0.0f);
    int realDone = 0;
    int gameDone = 0;
    haptics.TriggerBurst(2, 0.1f, HapticType::LIGHT, true, [&] { ++realDone; });
    haptics.TriggerBurst(2, 0.1f, HapticType::LIGHT, false, [&] { ++gameDone; });
    Step(30, 0.02);
    EXPECT_EQ(realDone, 1);
    // The game-time burst has given its first pulse by now and is held in the wait that follows
    // it.
    EXPECT_EQ(gameDone, 0);
    engine::Time::SetTimeScale(1.0f);
    Step(30, 0.02);
    EXPECT_EQ(gameDone, 1);
    // Two pulses from each burst: the pause delays the second one but loses none.
    EXPECT_EQ(m_pulses.size(), 4u);
}

TEST_F(HapticsTest, UnsupportedOrMissingBackEndsNeverPulse) {
    HapticsManager& unsupported = Counting(false);
    unsupported.Trigger(HapticType::FAIL);
    EXPECT_TRUE(m_pulses.empty());
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<HapticsManager>();
    // A null back end is accepted and reads as unsupported, so triggering must be harmless.
    bare->Initialise(nullptr);
    EXPECT_FALSE(bare->GetSupported());
    EXPECT_NO_THROW(bare->Trigger(HapticType::FAIL));
}

TEST_F(HapticsTest, APressedSelectableGivesASelectionPulseUnlessTaggedOrSwitchedOff) {
    engine::RegisterUiTypes();
    Boot(4096);
    UiPress ui;
    engine::GameObject* button = ui.Control("Button", true);
    Step();
    // Measures one full press and release, with a frame for each, as growth of the list; earlier
    // pulses therefore don't matter.
    const auto pulsesAfterPress = [&] {
        const size_t before = Performed().size();
        UiPress::Press(World());
        Step();
        UiPress::Release(World());
        Step();
        return Performed().size() - before;
    };
    EXPECT_EQ(pulsesAfterPress(), 1u);
    button->SetTag(HapticsManager::DONT_TRIGGER_HAPTIC_TAG);
    EXPECT_EQ(pulsesAfterPress(), 0u);
    // Clears the tag so that the next zero is due to the switch alone.
    button->SetTag("");
    m_service->SetEnabled(false);
    EXPECT_EQ(pulsesAfterPress(), 0u);
    m_service->SetEnabled(true);
    // Removed at once, so the last press can't land on the button; with the switch back on, a zero
    // then speaks for the picture itself.
    engine::Object::DestroyImmediate(button);
    ui.Control("Picture", false);
    EXPECT_EQ(pulsesAfterPress(), 0u);
}

TEST_F(HapticsTest, AnAnimationEventNamesItsTypeAndPulsesThroughBrenlo) {
    Boot(4096);
    // The click entry finds its target by object id 1 and component name, and passes the haptic
    // type as the text "SUCCESS".
    WriteAsset("Resources/Prefabs/Shaker.prefab.json", R"({"id": 1, "name": "Shaker", "components": [
        {"type": "TriggerHapticsAnimEvent"}, {"type": "Button", "fields": {"m_onClick": [
            {"target": {"ref": 1, "component": "TriggerHapticsAnimEvent"}, "method": "TriggerHaptics",
             "arg": "SUCCESS"}]}}]})");
    // Must come before the load, since the prefab names the Button type.
    engine::RegisterUiTypes();
    engine::GameObject* shakerTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/Shaker");
    ASSERT_NE(shakerTemplate, nullptr);
    engine::GameObject* shaker = World().Instantiate(shakerTemplate, nullptr);
    // Invokes the click list directly instead of pressing, so no selection pulse is added and the
    // count of one belongs to the event.
    shaker->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(Performed().size(), 1u);
}

}  // namespace
