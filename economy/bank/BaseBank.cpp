#include "economy/bank/BaseBank.h"

#include <memory>

#include "core/facade/Umbrella.h"
#include "economy/bank/BankGameplayHook.h"
#include "platform/engine/TypeInfo.h"
#include "settings/analytics/GenericEvent.h"

namespace {
const std::string DEFAULT_CURRENCY;
}  // namespace

void BaseBank::Reflect(engine::TypeInfo<BaseBank>&) {}

void BaseBank::Awake() {
    MonoSingleton<BaseBank>::Awake();
    if (!IsAlive()) return;  // a second bank: removed, the first one stays
    // A bank that takes over from a destroyed one subscribes too, though the once-per-type set-up
    // has already run.
    if (engine::Event<>* gameStarted = BankGameplayHook::GetGameStartedEvent()) {
        m_gameStarted = gameStarted->Subscribe(GetLifeToken(), [this] { OnGameStarted(); });
    }
    m_moneyValueChanged = MoneyValueChanged.Subscribe(
        GetLifeToken(),
        [this](int64_t, const std::string& currencyID, int64_t) { OnMoneyValueChanged(currencyID); });
    SendMoneyValueChanged(Money(DEFAULT_CURRENCY), DEFAULT_CURRENCY, 0);
}

bool BaseBank::CanAfford(int64_t cost, const std::string& currencyID) {
    return Money(currencyID) >= cost;
}

void BaseBank::SendMoneyValueChanged(int64_t totalAmount, const std::string& currencyID, int64_t diffAmount) {
    MoneyValueChanged.Send(totalAmount, currencyID, diffAmount);
}

void BaseBank::SendBankAnalyticsEvent(const std::string& eventType, int32_t money, int32_t total,
                                      const std::string& context, const std::string& rewardType) {
    BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
    BNCore::AnalyticsAccess* analytics = facade.Analytics();
    if (!analytics) return;  // no analytics in this run: nothing to merge into
    int level = 0;
    int stage = 0;
    if (BNCore::GameCoreAccess* gameCore = facade.GameCore()) {
        level = gameCore->ProgressManager().GetCurrentLevel();
        stage = gameCore->ProgressManager().GetCurrentStage();
    }
    const std::string identity =
        eventType + context + rewardType + std::to_string(level) + "/" + std::to_string(stage);

    std::shared_ptr<BNAnalytics::GenericEvent> event;
    int32_t mergedSum = 0;
    if (!m_lastBankEventId || *m_lastBankEventId != identity) {
        event = std::make_shared<BNAnalytics::GenericEvent>(eventType);
        if (m_lastBankEventId && !m_lastBankEventId->empty()) {
            analytics->CloseEventWithKey<BNAnalytics::GenericEvent>(m_bankEventKey);
        }
        m_bankEventKey = analytics->AddEventWithKey(event);
    } else {
        // Joining re-creates the event under the same key when it was sent in the meantime; the sum
        // carries on from what was merged before, as the stream's readers expect.
        event = analytics->GetOrJoinEventWithKey<BNAnalytics::GenericEvent>(m_bankEventKey);
        event->SetEventName(eventType);
        mergedSum = m_totalBankEventMoney;
    }
    m_lastBankEventId = identity;
    // 32-bit sums wrap as the event's integer parameters do.
    m_totalBankEventMoney = static_cast<int32_t>(static_cast<int64_t>(mergedSum) + money);

    event->SetIntParam(0, level);
    event->SetIntParam(1, stage);
    event->SetIntParam(2, m_totalBankEventMoney);
    event->SetIntParam(3, total);
    if (!context.empty()) event->SetStringParam(0, context);
    if (!rewardType.empty()) event->SetStringParam(1, rewardType);
}

int64_t BaseBank::GetMoneyEarned(const std::string& currencyID) const {
    const auto start = m_moneyAtStartOfStage.find(currencyID);
    const auto latest = m_newBankValue.find(currencyID);
    if (start == m_moneyAtStartOfStage.end() || latest == m_newBankValue.end()) return 0;
    int64_t earned = 0;
    if (__builtin_sub_overflow(latest->second, start->second, &earned)) {
        return latest->second > start->second ? INT64_MAX : INT64_MIN;
    }
    return earned;
}

void BaseBank::OnGameStarted() {
    const int64_t balance = Money(DEFAULT_CURRENCY);
    m_moneyAtStartOfStage[DEFAULT_CURRENCY] = balance;
    m_newBankValue[DEFAULT_CURRENCY] = balance;
}

void BaseBank::OnMoneyValueChanged(const std::string& currencyID) {
    m_newBankValue[currencyID] = Money(currencyID);
}
