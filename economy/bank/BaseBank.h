#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "economy/bank/BankTransactionDelegate.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The bank every balance goes through: one signed 64-bit balance per currency id, "" naming the
// default currency. Concrete banks decide where balances live; the scene holds one (no code makes a
// bank, so Instance answers none until it wakes).
//
// Every change is announced through MoneyValueChanged after the new balance is saved, and reported
// to analytics, where consecutive operations of one kind in the same level and stage merge into one
// open event. The default currency's balance at each game start is kept for GetMoneyEarned.
class BaseBank : public BNCore::MonoSingleton<BaseBank> {
public:
    static constexpr const char* EARNED_EVENT = "currency_earned";
    static constexpr const char* PURCHASE_EVENT = "purchase";
    static constexpr const char* OVERRIDE_EVENT = "override";

    // Outlives every bank; subscribers keep the Subscription as a member.
    inline static BankTransactionEvent MoneyValueChanged;

    static void Reflect(engine::TypeInfo<BaseBank>& t);

    // Adds a signed amount. `context` says what paid out ("none", "offline_earnings", "prize_box");
    // without one (nullopt) the addition is not reported to analytics. `rewardType` says how
    // ("collect").
    virtual void AddMoney(int64_t money, const std::optional<std::string>& context,
                          const std::string& rewardType, const std::string& currencyID) = 0;
    virtual void OverrideMoney(int64_t money, const std::string& currencyID) = 0;
    // Spends `cost` when the balance covers it; a negative cost is refused. `description` is unused.
    virtual bool Purchase(int64_t cost, const std::string& description, const std::string& currencyID) = 0;
    virtual int64_t Money(const std::string& currencyID) = 0;
    virtual bool CanAfford(int64_t cost, const std::string& currencyID);

    static void SendMoneyValueChanged(int64_t totalAmount, const std::string& currencyID, int64_t diffAmount);
    // Reports one operation, merging it into the open event when its identity (kind, context, reward
    // type, level and stage) repeats the previous one.
    void SendBankAnalyticsEvent(const std::string& eventType, int32_t money, int32_t total,
                                const std::string& context, const std::string& rewardType);
    // The default currency's change since the last game start; 0 for a currency without a start.
    int64_t GetMoneyEarned(const std::string& currencyID) const;

protected:
    // A subclass overriding Awake calls this first and stops when the component is no longer alive.
    void Awake() override;
    void Init() override {}

private:
    void OnGameStarted();
    void OnMoneyValueChanged(const std::string& currencyID);

    std::map<std::string, int64_t> m_moneyAtStartOfStage;
    std::map<std::string, int64_t> m_newBankValue;
    std::optional<std::string> m_lastBankEventId;
    int32_t m_bankEventKey = 0;
    int32_t m_totalBankEventMoney = 0;
    engine::Subscription m_gameStarted;
    engine::Subscription m_moneyValueChanged;
};
