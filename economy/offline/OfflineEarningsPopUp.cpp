/*
 * Works out the offline amount, shows it and pays it in up to two steps. Configure fills a shared
 * payout record and starts the multiplier buttons; a button press or the continue button then goes
 * through Collect, which pays the base amount and closes. The multiplied rest follows in
 * PayMultiplied, which works on the record alone and so does not need the popup to exist any more.
 * A per-world handle to the current popup answers IsShowing.
 */
#include "economy/offline/OfflineEarningsPopUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "economy/bank/BaseBank.h"
#include "economy/format/NumberFormat.h"
#include "economy/offline/OfflineEarningsStamp.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "settings/analytics/PlayerInteractionSchema.h"

namespace {

// The offline-earnings popup open in this world, if any. Held by handle, so an older popup still
// playing its outro can never clear the flag of a newer one.
struct OfflineEarningsShowing : engine::WorldService {
    explicit OfflineEarningsShowing(engine::World&) {}
    engine::Ref<OfflineEarningsPopUp> m_showing;
};

constexpr int64_t MAX_AMOUNT = std::numeric_limits<int64_t>::max();

// Callers pass no negative factors, so an overflow can only be upward and the largest amount is
// the right limit.
int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? MAX_AMOUNT : product;
}

// An amount of 0 is skipped, which is the usual case for the rest of a plain collect.
void Pay(int64_t amount) {
    if (amount <= 0) return;
    if (BaseBank* bank = BaseBank::Instance()) {
        bank->AddMoney(amount, std::string(OfflineEarningsPopUp::OFFLINE_EARNINGS_DESCRIPTION), "collect",
                       "");
    } else {
        engine::Log::Error("OfflineEarningsPopUp: no bank to pay " + std::to_string(amount) + " into");
    }
}

}  // namespace

void OfflineEarningsPopUp::Reflect(engine::TypeInfo<OfflineEarningsPopUp>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_amountUI", &OfflineEarningsPopUp::m_amountUI)
        .Field("m_earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat)
        .Field("m_symbol", &OfflineEarningsPopUp::m_symbol)
        .Field("m_earningsButtons", &OfflineEarningsPopUp::m_earningsButtons)
        .Method("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

// Looks the state up without creating it, so a world that has never shown this popup answers
// false.
bool OfflineEarningsPopUp::IsShowing() {
    engine::World* world = engine::World::Current();
    const OfflineEarningsShowing* state = world ? world->FindService<OfflineEarningsShowing>() : nullptr;
    return state && state->m_showing;
}

void OfflineEarningsPopUp::SetShowing(bool showing) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::Ref<OfflineEarningsPopUp>& current = world->Service<OfflineEarningsShowing>().m_showing;
    if (showing) {
        // A newer popup takes the handle over from an older one.
        current = this;
    } else if (current.Get() == this) {
        current = nullptr;
    }
}

void OfflineEarningsPopUp::Awake() {
    PopUpBase::Awake();
    SetShowing(true);
}

void OfflineEarningsPopUp::OnDestroy() {
    // However it went away, it no longer blocks the next one.
    SetShowing(false);
    PopUpBase::OnDestroy();
}

// Both factors are rounded before they are multiplied. For 150 s at 2.5 a minute, the time gives 2
// whole minutes and the rate rounds to 2, so the amount is 4; at 3.5 the rate rounds to 4 and the
// amount is 8. Less than a full minute earns 0, as does a rate that is not finite.
int64_t OfflineEarningsPopUp::EarnedAmount(int64_t time, float earningsPerMinute) {
    const int64_t minutes = time / 60;
    if (minutes <= 0 || !std::isfinite(earningsPerMinute)) return 0;
    const double rate = std::nearbyint(static_cast<double>(earningsPerMinute));  // halves to even
    if (rate <= 0.0) return 0;
    // As a double the limit is 2^63, one more than an int64_t holds, so a rate that reaches it
    // must be caught before the cast below.
    if (rate >= static_cast<double>(MAX_AMOUNT)) return MAX_AMOUNT;
    return SaturatingMultiply(minutes, static_cast<int64_t>(rate));
}

void OfflineEarningsPopUp::Configure(
    int64_t time, float earningsPerMinute,
    std::shared_ptr<const BNGameSettings::GameSettings::VideoRewardButtonSettings> settings) {
    m_payout->amount = EarnedAmount(time, earningsPerMinute);
    if (m_amountUI) m_amountUI->SetText(m_symbol + FormatNumber(m_payout->amount, m_earnedAmountFormat));
    SetShowing(true);
    // Without settings or a buttons component the amount is still shown, and the continue button
    // remains the way to collect it.
    if (!settings || !m_earningsButtons) return;
    auto* buttons = m_earningsButtons->GetComponent<IVideoEarningsButtons>();
    if (!buttons) return;
    const engine::Ref<OfflineEarningsPopUp> self(this);
    // The press callback needs the live popup and checks its handle, while the success callback
    // shares only the payout record. The last argument, -1, keeps the collect delay of the
    // settings, since only a value above 0 replaces it.
    buttons->Config(
        m_payout->amount, std::move(settings),
        [self](ButtonTypePressed type) {
            if (self) self->OnButtonSelection(type);
        },
        [payout = m_payout](ButtonTypePressed type, int multiplier) {
            PayMultiplied(*payout, type, multiplier);
        },
        false, {}, -1.0f);
}

bool OfflineEarningsPopUp::Collect() {
    if (m_payout->paid) return false;
    // Set before paying and closing, so that a further press finds it and pays nothing.
    m_payout->paid = true;
    // Restarts the count at the moment of collecting, so the time just paid for is not counted
    // again by the next check.
    OfflineEarningsStamp::WriteNow();
    Pay(m_payout->amount);
    // Must come before Close, after which this object may no longer exist.
    SetShowing(false);
    Close();  // may destroy this popup at once
    return true;
}

void OfflineEarningsPopUp::OnButtonSelection(ButtonTypePressed type) {
    if (m_payout->paid) return;
    // Stored before Collect because PayMultiplied compares against it and the popup may be gone
    // afterwards.
    m_payout->pressedType = type;
    Collect();
}

void OfflineEarningsPopUp::OnVideoSuccess(ButtonTypePressed type, int multiplier) {
    PayMultiplied(*m_payout, type, multiplier);
}

// Adds what Collect has not yet paid. For an amount of 100 and a multiplier of 3, Collect paid
// 100, this pays 200 and the event reports the full 300. A multiplier of 1 pays nothing more but
// still sends the event, with 100.
void OfflineEarningsPopUp::PayMultiplied(Payout& payout, ButtonTypePressed type, int multiplier) {
    // Only the press that paid earns its multiplier, and only once.
    if (!payout.paid || payout.videoPaid || payout.pressedType != type) return;
    payout.videoPaid = true;
    const int64_t extra = std::max(multiplier - 1, 0);
    Pay(SaturatingMultiply(payout.amount, extra));
    SendInteraction(type, SaturatingMultiply(payout.amount, std::max(multiplier, 0)));
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // Copied first, since Collect may destroy the popup; SendInteraction is static and needs no
    // member either.
    const int64_t amount = m_payout->amount;
    if (!Collect()) return;
    SendInteraction(ButtonTypePressed::COLLECT, amount);
}

void OfflineEarningsPopUp::SendInteraction(ButtonTypePressed type, int64_t value) {
    using Action = BNAnalytics::PlayerInteractionSchema::InteractionAction;
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    if (!analytics) return;
    const Action action = type == ButtonTypePressed::DOUBLE   ? Action::DOUBLE
                          : type == ButtonTypePressed::TRIPLE ? Action::TRIPLE
                                                              : Action::COLLECT;
    // The event's value is 32-bit: a larger payout reports the largest it can hold.
    const auto reported = static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    analytics->AddEvent(
        std::make_shared<BNAnalytics::PlayerInteractionSchema>(PLAYER_INTERACTION_SCHEMA, action, reported));
}
