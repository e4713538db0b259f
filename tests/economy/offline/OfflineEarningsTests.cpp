/*
 * Tests the money earned while the app is away, from the stamp taken at the pause to the popup
 * that pays it out. A test registers a rate per minute, pauses, moves the test clock and resumes;
 * the manager then opens a popup if the time away is over the minimum. The popup holds its amount
 * until a continue, a button click or a video result collects it, and it pays once. Fake reward
 * buttons in the prefab let tests fire those callbacks by hand. Earnings count whole minutes,
 * capped at the maximum time away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/offline/OfflineEarningsStamp.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "settings/remote/UpgradeSettings.h"
#include "tests/economy/offline/OfflineWorld.h"

namespace {

using Pressed = OfflineEarningsPopUp::ButtonTypePressed;

// "Intro" is the entry state; "Outro" takes 0.5 s, so a closing popup stays a while.
const char* const POPUP_CONTROLLER = R"({"layers": [{"name": "Base Layer", "default": "Intro", "states": [
    {"name": "Intro", "next": "Idle", "clip": {"length": 0.1, "curves": []}},
    {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "Outro", "clip": {"length": 0.5, "curves": []}}]}]})";

// The popup with stand-in reward buttons that keep the callbacks they were given.
const char* const POPUP = R"({"id": 1, "name": "OfflineEarningsPopUp", "components": [
    {"type": "Animator", "fields": {"m_controller": {"asset": "Anim/TestPopup"}}},
    {"type": "UIAnimator", "fields": {"m_animStates": [
        {"animationName": "Intro"}, {"animationName": "Idle"}, {"animationName": "Outro"}]}},
    {"type": "OfflineEarningsPopUp", "fields": {"m_amountUI": {"ref": 2, "component": "Text"},
        "m_earningsButtons": {"ref": 3}}}],
    "children": [{"id": 2, "name": "Amount", "components": [{"type": "Text"}]},
                 {"id": 3, "name": "Buttons", "components": [{"type": "FakeEarningsButtons"}]}]})";

// A behaviour, so the prefab can name it and a test can find it, and also the buttons interface
// through which the popup configures it.
class FakeEarningsButtons : public engine::Behaviour, public IVideoEarningsButtons {
public:
    static void Reflect(engine::TypeInfo<FakeEarningsButtons>&) {}
    void Config(int64_t amount,
                std::shared_ptr<const BNGameSettings::GameSettings::VideoRewardButtonSettings>,
                ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess, bool, FailedCallback,
                float) override {
        // The settings, the failure callback and the remaining values are ignored, so these tests
        // cannot play out a failed video.
        m_amount = amount;
        m_clicked = std::move(onButtonClicked);
        m_success = std::move(onVideoSuccess);
    }
    // Stays -1 until Config has run, which no earned amount can be mistaken for, since those are
    // never negative.
    int64_t m_amount = -1;
    ClickedCallback m_clicked;
    SuccessCallback m_success;
};

class OfflineEarningsTest : public OfflineWorld {
protected:
    OfflineEarningsTest() {
        // The prefab refers to this type by name, so it has to be registered before the popup is
        // loaded.
        engine::TypeRegistry::Register<FakeEarningsButtons>();
        WriteAsset("Resources/Anim/TestPopup.controller.json", POPUP_CONTROLLER);
        WriteAsset("Resources/Prefabs/Popups/OfflineEarningsPopUp.prefab.json", POPUP);
    }

    // The long registration, with button settings, away between 60 s and 7200 s.
    void RegisterRateWithButtons(float rate) {
        BNGameSettings::GameSettings::UpgradeSettings record;
        // The record holds milliseconds, while the manager works in seconds.
        record.minTimeAway = 60'000;
        record.maxTimeAway = 7'200'000;
        record.value = std::make_shared<BNGameSettings::GameSettings::UpgradeSettings::Value>();
        record.value->initialValue = rate;  // the remote record carries the rate
        auto buttons = std::make_shared<BNGameSettings::GameSettings::VideoRewardButtonSettings>();
        m_offline->RegisterOfflineEarnings(RATE, RateData(rate), record, buttons, 0);
        m_offline->Configure();
    }
    // Needs an open popup: OpenPopup returns null when there is none, so a test asserts it first.
    FakeEarningsButtons* Buttons() {
        return OpenPopup()->GetGameObject()->GetComponentInChildren<FakeEarningsButtons>();
    }

    std::string AmountText() {
        return OpenPopup()->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }
    // Closes the open popup the way a lost popup goes: destroyed without a collect.
    void DestroyPopup() {
        engine::Object::DestroyImmediate(OpenPopup()->GetGameObject());
        Step(1, 0.0);
    }
};

TEST_F(OfflineEarningsTest, TimeAwayBeyondTheMinimumOpensThePopupWithWholeMinutes) {
    struct Case {
        int64_t away;
        float rate;
        int64_t amount;  // -1: no popup
    };
    // The minimum is exclusive, so 60 s opens nothing and 61 s pays one minute. 3 * 3600 s is cut
    // to 7200 s, or 120 minutes at 10. The rate is rounded before it is multiplied, with halves
    // going to the even number: ten minutes at 2.5 pay 10 * 2 = 20, not 25.
    const Case cases[] = {
        {59, 10.0f, -1}, {60, 10.0f, -1}, {61, 10.0f, 10}, {3 * 3600, 10.0f, 1200},  // capped at 7200 s
        {600, 2.5f, 20},                                                             // 2.5 rounds to 2
        {600, 3.5f, 40},                                                             // 3.5 rounds to 4
    };
    RegisterRate(0.0f);
    for (const Case& c : cases) {
        auto data = RateData(c.rate);
        // Changes the rate inside the data that is already registered, so the manager has to read
        // it at the check and cannot rely on a value kept from registration.
        UpgradeManager::Instance()->GetUpgradeData(RATE)->SetUpgradeValueObject(
            data->GetUpgradeValueObject());
        Away(c.away);
        OfflineEarningsPopUp* popup = OpenPopup();
        if (c.amount < 0) {
            EXPECT_EQ(popup, nullptr) << c.away;
            continue;
        }
        ASSERT_NE(popup, nullptr) << c.away;
        EXPECT_EQ(popup->GetAmount(), c.amount) << c.away << " s at " << c.rate;
        // The popup must be gone before the next pass, because an open one keeps another from
        // opening.
        DestroyPopup();
        // A popup that goes away without a collect no longer blocks the next one.
        EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    }
}

TEST_F(OfflineEarningsTest, ContinuePaysOnceAndStampsTheCollect) {
    RegisterRate(1500.0f);
    Away(2 * 3600);
    ASSERT_NE(OpenPopup(), nullptr);
    // 2 * 3600 s are 120 minutes, and 120 * 1500 = 180,000.
    EXPECT_EQ(AmountText(), "$180,000");
    EXPECT_TRUE(OfflineEarningsPopUp::IsShowing());
    // Leaves five seconds between the resume and the collect, so the stamp read below tells which
    // of the two moments was saved.
    m_clock->Advance(5000);
    OfflineEarningsPopUp* popup = OpenPopup();
    // Turns false once the popup is destroyed, which a raw pointer could not show.
    const engine::Ref<OfflineEarningsPopUp> alive(popup);
    popup->OnContinueButtonPressed();
    EXPECT_EQ(m_bank->Money(""), 180000);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_EQ(OfflineEarningsStamp::Read(0), START_MS / 1000 + 2 * 3600 + 5);
    // A second tap, or a button press, while the popup plays its outro pays nothing more.
    ASSERT_TRUE(alive);
    popup->OnContinueButtonPressed();
    popup->OnButtonSelection(Pressed::DOUBLE);
    popup->OnVideoSuccess(Pressed::DOUBLE, 2);
    EXPECT_EQ(m_bank->Money(""), 180000);
    // 20 frames of 0.05 s make one second, enough for the 0.5 s outro to end and the popup to be
    // destroyed.
    Step(20, 0.05);
    EXPECT_FALSE(alive);
    // Four attempts to collect leave one event, as they leave one payment.
    EXPECT_EQ(m_analytics->m_sent, std::vector<std::string>{"reward_offline_earnings COLLECT 180000"});
}

TEST_F(OfflineEarningsTest, AButtonPressPaysItsMultiplierOnce) {
    struct Case {
        Pressed type;
        int multiplier;
        const char* action;
    };
    RegisterRateWithButtons(10.0f);
    for (const Case& c : {Case{Pressed::COLLECT, 1, "COLLECT"}, Case{Pressed::DOUBLE, 2, "DOUBLE"},
                          Case{Pressed::TRIPLE, 3, "TRIPLE"}}) {
        // Money and the log start from nothing in each case, so the totals below belong to one
        // popup.
        m_bank->OverrideMoney(0, "");
        m_analytics->m_sent.clear();
        Away(600);
        ASSERT_NE(OpenPopup(), nullptr);
        FakeEarningsButtons* buttons = Buttons();
        // 600 s are ten minutes at 10 each, the base amount that the multiplier applies to.
        EXPECT_EQ(buttons->m_amount, 100);
        // As the buttons call: the click, then the result of that press.
        buttons->m_clicked(c.type);
        buttons->m_success(c.type, c.multiplier);
        buttons->m_success(c.type, c.multiplier);  // once only
        buttons->m_clicked(c.type);
        OpenPopup()->OnContinueButtonPressed();  // still there, playing its outro
        EXPECT_EQ(m_bank->Money(""), 100 * c.multiplier) << c.action;
        EXPECT_EQ(m_analytics->m_sent,
                  std::vector<std::string>{std::string("reward_offline_earnings ") + c.action + " " +
                                           std::to_string(100 * c.multiplier)});
        Step(20, 0.05);
        EXPECT_EQ(OpenPopup(), nullptr);
    }
    // Another press's multiplier is not this press's.
    m_bank->OverrideMoney(0, "");
    Away(600);
    ASSERT_NE(OpenPopup(), nullptr);
    Buttons()->m_clicked(Pressed::COLLECT);
    // The click was COLLECT, so a result for TRIPLE must neither triple the 100 nor add a second
    // payment.
    Buttons()->m_success(Pressed::TRIPLE, 3);
    EXPECT_EQ(m_bank->Money(""), 100);
}

TEST_F(OfflineEarningsTest, NoSecondPopupWhileOneIsOpenAndNoneBeforeTheFirstPause) {
    RegisterRate(10.0f);
    m_clock->Advance(3600 * 1000);
    // An hour has passed on the clock, but without a pause there is no stamp to measure from, so
    // nothing is owed.
    World().SendApplicationPause(false);  // a resume before any pause of this install
    EXPECT_EQ(OpenPopup(), nullptr);

    Away(600);
    ASSERT_NE(OpenPopup(), nullptr);
    // This absence would earn a popup of its own, but the first one is still open.
    Away(600);
    Step(1, 0.0);
    int open = 0;
    for (auto* popup : World().FindObjectsOfType<OfflineEarningsPopUp>()) open += popup != nullptr;
    EXPECT_EQ(open, 1);
}

TEST_F(OfflineEarningsTest, WithoutARootCanvasTheEarningsWaitForTheNextCheck) {
    RegisterRate(10.0f);
    TakeCanvasAway();
    // The check on this resume finds no canvas to open over. It must leave the stamp alone, or
    // these 300 s would be lost.
    Away(300);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    GiveCanvasBack();
    m_clock->Advance(300 * 1000);
    m_offline->CheckOfflineEarnings();  // measured from the pause: the stamp was kept
    ASSERT_NE(OpenPopup(), nullptr);
    // Both stretches count: 300 + 300 s are ten minutes at 10, so 100. A stamp renewed at the
    // failed check would give 50.
    EXPECT_EQ(OpenPopup()->GetAmount(), 100);
}

TEST_F(OfflineEarningsTest, StampsAreSixtyFourBitAndOldThirtyTwoBitStampsStillRead) {
    // Past 2038-01-19, seconds no longer fit 32 bits.
    const int64_t late = int64_t{std::numeric_limits<int32_t>::max()} + 1000;
    m_clock->SetNowEpochMs(late * 1000);
    RegisterRate(10.0f);
    Away(120);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup()->GetAmount(), 20);
    DestroyPopup();

    // Writes a plain 32-bit int under the key that now holds a 64-bit stamp, and Read has to
    // accept both forms.
    Brenlo::SetInt(OfflineEarningsStamp::WHILE_AWAY_TIME_STAMP, 2'000'000'000);  // an older build's stamp
    EXPECT_EQ(OfflineEarningsStamp::Read(0), 2'000'000'000);
    // 180 s after that stamp, so three minutes at 10 pay 30. The LL suffix keeps the product in 64
    // bits.
    m_clock->SetNowEpochMs((2'000'000'000LL + 180) * 1000);
    m_offline->CheckOfflineEarnings();
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup()->GetAmount(), 30);
}

TEST_F(OfflineEarningsTest, AmountsNeverOverflowOrGoNegative) {
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(7200, 1e30f), std::numeric_limits<int64_t>::max());
    // 3e18 fits in 64 bits by itself, but 120 minutes of it do not, so the limit has to hold for
    // the product and not just for the rate.
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(7200, 3e18f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(7200, -5.0f), 0);
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(59, 100.0f), 0);
    // NaN compares false with everything, so range checks alone would let it through; it has to
    // come out as 0.
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(7200, std::numeric_limits<float>::quiet_NaN()), 0);
    // 120 minutes at 50,000,000 make 6,000,000,000.
    EXPECT_EQ(OfflineEarningsPopUp::EarnedAmount(7200, 50'000'000.0f), 6'000'000'000);  // beyond 32 bits
}

TEST_F(OfflineEarningsTest, TheLongRegistrationTakesItsTimesFromTheRecordInWholeSeconds) {
    BNGameSettings::GameSettings::UpgradeSettings record;
    record.minTimeAway = 30'999;
    record.maxTimeAway = 90'500;
    record.value = std::make_shared<BNGameSettings::GameSettings::UpgradeSettings::Value>();
    record.value->initialValue = 10.0f;  // the remote record carries the rate
    m_offline->RegisterOfflineEarnings(RATE, RateData(10.0f), record, nullptr, 0);
    // The fraction of a second is cut off, not rounded: 30,999 ms give 30 s and 90,500 ms give 90
    // s.
    EXPECT_EQ(m_offline->GetMinTimeAway(), 30.0f);
    EXPECT_EQ(m_offline->GetMaxTimeAway(), 90.0f);
    int configured = 0;
    // Subscribed after the registration, so the count covers Configure alone.
    const engine::Subscription sub = UpgradeManager::Configured.Subscribe([&configured] { ++configured; });
    m_offline->Configure();
    EXPECT_EQ(configured, 1);
    // 31 s is over the 30 s minimum but holds no whole minute, so the popup opens with an amount
    // of 0.
    Away(31);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup()->GetAmount(), 0);  // under a minute
    DestroyPopup();
    Away(3600);
    EXPECT_EQ(OpenPopup()->GetAmount(), 10);  // capped at 90 s: one minute
}

}  // namespace
