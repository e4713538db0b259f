/*
 * Runs a CoinWidget against a real LocalBank and checks the figures, sounds and haptic pulses that
 * balance changes produce. The fixture hands recording audio and haptics managers to the Umbrella
 * singleton, creates the bank, and writes a prefab that MakeCounter loads and starts. From then on
 * a bank change sets the widget's target, and each Step of STEP seconds moves the shown figure
 * towards it. Tests read the figure through GetShownValue or the label text, and the side effects
 * from the recorders, which they clear between counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioSoundList.h"
#include "core/facade/services/IAudioManager.h"
#include "core/facade/services/IHapticsManager.h"
#include "core/haptics/HapticType.h"
#include "economy/bank/LocalBank.h"
#include "economy/widgets/CoinWidget.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

// Notes the tally sounds started and the channels stopped.
class RecordingAudio final : public BNCore::IAudioManager {
public:
    RecordingAudio() {
        m_sounds.CoinWidgetTallyUp.audioClip = std::make_shared<engine::AudioClip>();
        m_sounds.CoinWidgetTallyDown.audioClip = std::make_shared<engine::AudioClip>();
    }
    void Initialise(BNCore::AudioInterface*) override {}
    BNAudio::AudioSoundList* GetAudioSoundList() const override { return &m_sounds; }
    // The finish callback is dropped here and never run, so nothing under test may wait for a
    // tally to end by itself.
    void Play(const BNAudio::AudioClipReference* clip, int channel, uint64_t delay, bool force, bool looping,
              std::function<void()>, float pitch) override {
        // The sound is told apart by address, so it counts as up or down only when the caller
        // passes the entry inside this object's own list. A copy of that entry would be logged as
        // "other".
        const std::string name = clip == &m_sounds.CoinWidgetTallyUp     ? "up"
                                 : clip == &m_sounds.CoinWidgetTallyDown ? "down"
                                                                         : "other";
        // Settings are folded into the logged text, so one string comparison in a test also checks
        // channel, delay, force, looping and pitch.
        const bool asked = channel == 2 && delay == 0 && force && !looping && pitch == 1.0f;
        m_calls.push_back("play " + name + (asked ? "" : " (wrong settings)"));
    }
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, int, float, float) override {}
    void SetChannelVolumeInTime(int, float, float) override {}
    void Stop(int channel) override { m_calls.push_back("stop " + std::to_string(channel)); }
    BNAudio::AudioChannel* GetChannel(int) override { return nullptr; }
    bool GetSFXEnabled() const override { return true; }
    void SetSFXEnabled(bool) override {}
    bool GetMusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}

    // Mutable because the const getter hands out a non-const pointer to it.
    mutable BNAudio::AudioSoundList m_sounds;
    std::vector<std::string> m_calls;
};

// Reports haptics as supported and enabled, so neither answer gives the widget a reason to hold a
// pulse back. Bursts are not recorded, only single triggers.
class RecordingHaptics final : public BNCore::IHapticsManager {
public:
    void Initialise() override {}
    void Trigger(BNHaptics::HapticType type) override { m_pulses.push_back(type); }
    void TriggerBurst(int, float, BNHaptics::HapticType, bool, std::function<void()>) override {}
    bool GetSupported() const override { return true; }
    bool GetEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    std::vector<BNHaptics::HapticType> m_pulses;
};

constexpr double STEP = 0.03;  // one count step of real time with the defaults

class CoinWidgetTest : public EconomyTestWorld {
protected:
    CoinWidgetTest() {
        engine::RegisterUiTypes();
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        // The facade shares ownership with the fixture, which keeps its own pointers to read the
        // recordings. GoogleTest builds a new fixture for each test, so every test starts with
        // empty recorders.
        facade.InitialiseAudioUmbrella(m_audio);
        facade.InitialiseHapticsUmbrella(m_haptics);
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        // The ref to id 2 ties m_currentMoney to the Label child that holds the Text. The prefix
        // and suffix are why a balance of 12 reads "$12 c".
        WriteAsset("Resources/Prefabs/Counter.prefab.json", R"({"id": 1, "name": "Counter", "components": [
            {"type": "CoinWidget", "fields": {"m_currencyID": "coin", "m_currentMoney": {"ref": 2},
                "m_currencyPrefix": "$", "m_currencySuffix": " c", "m_hapticsEnabled": true}}],
            "children": [{"id": 2, "name": "Label", "components": [{"type": "Text"}]}]})");
    }

    // A counter of "coin" (or of `currency`), started.
    CoinWidget* MakeCounter() {
        auto* counter = engine::Instantiate(engine::Resources::Load<CoinWidget>("Prefabs/Counter"));
        // The zero time step gives the widget a frame to start in without advancing any count.
        Step(1, 0.0);  // its Start subscribes
        return counter;
    }
    // Gives the whole label with prefix and suffix, whereas GetShownValue gives the bare number.
    static std::string Shown(CoinWidget* counter) {
        return counter->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }
    // The figures shown after each step until the count rests.
    std::vector<int64_t> CountSteps(CoinWidget* counter, int maxSteps = 100) {
        std::vector<int64_t> shown;
        for (int i = 0; i < maxSteps; ++i) {
            const int64_t before = counter->GetShownValue();
            Step(1, STEP);
            // The step that changes nothing ends the loop and is not added, though its time has
            // passed. Going from 100 to 97 therefore takes four steps and returns three figures.
            // maxSteps bounds a count that does not settle.
            if (counter->GetShownValue() == before) break;
            shown.push_back(counter->GetShownValue());
        }
        return shown;
    }

    std::shared_ptr<RecordingAudio> m_audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingHaptics> m_haptics = std::make_shared<RecordingHaptics>();
    LocalBank* m_bank = nullptr;
};

TEST_F(CoinWidgetTest, ShowsTheBalanceAndCountsToEachChange) {
    // The money is there before the counter exists, so this checks that starting shows the balance
    // at once.
    m_bank->AddMoney(12, "none", "collect", "coin");
    CoinWidget* counter = MakeCounter();
    EXPECT_EQ(Shown(counter), "$12 c");

    m_bank->OverrideMoney(0, "coin");
    // Lets the counter settle at 0 so that the next count has a known start, and the clear after
    // it leaves only that count's sounds in the log.
    CountSteps(counter);
    m_audio->m_calls.clear();
    m_bank->AddMoney(100, "none", "collect", "coin");
    // Each step covers a quarter of what remains, rounded down, but at least 1. From 0 the first
    // step adds 25, then 75 / 4 gives 18 for 43, then 57 / 4 gives 14 for 57. From 93 on the
    // quarter is below 2, so the figure climbs by ones.
    std::vector<int64_t> expected = {25, 43, 57, 67, 75, 81, 85, 88, 91, 93};
    for (int64_t v = 94; v <= 100; ++v) expected.push_back(v);
    EXPECT_EQ(CountSteps(counter), expected);
    EXPECT_EQ(Shown(counter), "$100 c");
    // One tally per count, stopped at the target.
    EXPECT_EQ(m_audio->m_calls, (std::vector<std::string>{"play up", "stop 2"}));

    m_audio->m_calls.clear();
    ASSERT_TRUE(m_bank->Purchase(3, "", "coin"));
    // The same rule downwards: a quarter of 3 rounds to 0, so the minimum of 1 applies on each
    // step.
    EXPECT_EQ(CountSteps(counter), (std::vector<int64_t>{99, 98, 97}));
    EXPECT_EQ(m_audio->m_calls, (std::vector<std::string>{"play down", "stop 2"}));
}

TEST_F(CoinWidgetTest, ANewChangeMidCountJumpsToTheOldTargetFirst) {
    CoinWidget* counter = MakeCounter();
    m_bank->AddMoney(100, "none", "collect", "coin");
    Step(1, STEP);
    EXPECT_EQ(counter->GetShownValue(), 25);
    // The shown figure is 25 with 75 still to go. The second deposit finishes the first count at
    // once, before any time passes, and the new count starts at 100: a quarter of the next 100
    // gives 125.
    m_bank->AddMoney(100, "none", "collect", "coin");
    EXPECT_EQ(Shown(counter), "$100 c");
    Step(1, STEP);
    EXPECT_EQ(counter->GetShownValue(), 125);
}

TEST_F(CoinWidgetTest, OtherCurrenciesAreIgnoredAndReenablingShowsTheBalance) {
    CoinWidget* counter = MakeCounter();
    m_bank->AddMoney(40, "none", "collect", "");
    m_bank->AddMoney(40, "none", "collect", "zombie_red");
    // Neither deposit was made in "coin", so even five full count steps must leave the label
    // alone.
    Step(5, STEP);
    EXPECT_EQ(Shown(counter), "$0 c");

    counter->GetGameObject()->SetActive(false);
    // The counter is inactive while the balance changes, so the figure has to be brought up to
    // date when it is switched on again.
    m_bank->AddMoney(70, "none", "collect", "coin");
    Step(5, STEP);
    counter->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(counter), "$70 c");  // jumps, no count
    EXPECT_TRUE(CountSteps(counter).empty());
}

TEST_F(CoinWidgetTest, HapticsPulseOncePerIntervalOfGameTimeWhileCounting) {
    CoinWidget* counter = MakeCounter();
    m_bank->AddMoney(1000, "none", "collect", "coin");
    // By the quarter rule, 1000 takes 25 steps, or 0.75 s. That makes 0.75 / 0.2 = 3.75, so 3 or 4
    // pulses pass.
    const size_t steps = CountSteps(counter).size();
    ASSERT_GT(steps, 10u);
    // 0.03 s per step, a pulse every 0.2 s: one pulse per 7 steps (6.67 rounded up).
    EXPECT_NEAR(static_cast<double>(m_haptics->m_pulses.size()), static_cast<double>(steps) * STEP / 0.2,
                1.0);
    for (BNHaptics::HapticType type : m_haptics->m_pulses) EXPECT_EQ(type, BNHaptics::HapticType::LIGHT);
}

TEST_F(CoinWidgetTest, SetValueAnimatesFromThePreviousTargetOrJumps) {
    CoinWidget* counter = MakeCounter();
    counter->SetValue(8, false);
    EXPECT_EQ(Shown(counter), "$8 c");
    // The animated form only sets the target. The label stays at 8 until time advances, then falls
    // by the minimum of 1 per step.
    counter->SetValue(4, true);
    EXPECT_EQ(Shown(counter), "$8 c");
    EXPECT_EQ(CountSteps(counter), (std::vector<int64_t>{7, 6, 5, 4}));
}

}  // namespace
