#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/PopUpBase.h"
#include "economy/offline/IVideoEarningsButtons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

// Shows what was earned while the app was away and pays it into the default currency when the
// player collects it, doubled or tripled through the reward-multiplier buttons.
//
// It pays once: the first of OnButtonSelection and OnContinueButtonPressed pays the amount and
// closes; OnVideoSuccess adds the multiplied rest only for that same button press. While one is
// open (until it pays, or is destroyed) IsShowing holds, so no second one opens.
class OfflineEarningsPopUp : public BNCore::PopUpBase {
public:
    using ButtonTypePressed = IVideoEarningsButtons::ButtonTypePressed;
    static constexpr const char* OFFLINE_EARNINGS_DESCRIPTION = "offline_earnings";
    static constexpr const char* PLAYER_INTERACTION_SCHEMA = "reward_offline_earnings";
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Reflect(engine::TypeInfo<OfflineEarningsPopUp>& t);

    // The amount is whole minutes of `time` (seconds) × the rate rounded to the nearest integer
    // (halves to even); never below 0, and at most the largest 64-bit amount.
    void Configure(int64_t time, float earningsPerMinute,
                   std::shared_ptr<const BNGameSettings::GameSettings::VideoRewardButtonSettings> settings);
    void OnButtonSelection(ButtonTypePressed type);
    void OnVideoSuccess(ButtonTypePressed type, int multiplier);
    // Bound to the continue button in the template.
    void OnContinueButtonPressed();

    static bool IsShowing();
    int64_t GetAmount() const { return m_payout->amount; }
    bool HasPaid() const { return m_payout->paid; }

    // The amount for `time` seconds at `earningsPerMinute`.
    static int64_t EarnedAmount(int64_t time, float earningsPerMinute);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What was offered and paid. The buttons' success callback holds it too: the button press that
    // closes the popup may destroy it at once, and its multiplied rest is still owed.
    struct Payout {
        int64_t amount = 0;
        bool paid = false;
        bool videoPaid = false;
        // The button press that paid; none when the continue button did.
        std::optional<ButtonTypePressed> pressedType;
    };

    void SetShowing(bool showing);
    // Saves the stamp, pays the amount and closes; false when this popup already paid.
    bool Collect();
    static void PayMultiplied(Payout& payout, ButtonTypePressed type, int multiplier);
    static void SendInteraction(ButtonTypePressed type, int64_t value);

    engine::Ref<engine::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    engine::Ref<engine::GameObject> m_earningsButtons;

    std::shared_ptr<Payout> m_payout = std::make_shared<Payout>();
};
