/*
 * Implements the bank on top of Brenlo's save values. Each change reads the current balance, works
 * out the new one, stores it and then announces it through SendMoneyValueChanged. Storing comes
 * first because listeners, BaseBank among them, read the balance back through Money.
 */
#include "economy/bank/LocalBank.h"

#include <cstdint>

#include "core/brenlo/Brenlo.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

namespace {

// Balances saturate rather than wrap: a wrapped sum would turn a huge balance into a debt.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    engine::Log::Warning("LocalBank: balance out of the 64-bit range, kept at its limit");
    // A sum can overflow only when both operands have the same sign, so b alone tells the
    // direction: INT64_MAX + 1 stays at INT64_MAX.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b can only overflow upwards: 1 - INT64_MIN gives INT64_MAX.
    return b < 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace

void LocalBank::Reflect(engine::TypeInfo<LocalBank>& t) {
    t.Inherit<BaseBank>();
}

int64_t LocalBank::Money(const std::string& currencyID) {
    return Brenlo::GetLong(SIMPLE_BANK_MONEY, 0, currencyID);
}

void LocalBank::AddMoney(int64_t money, const std::optional<std::string>& context,
                         const std::string& rewardType, const std::string& currencyID) {
    const int64_t total = SaturatingAdd(Money(currencyID), money);
    Brenlo::SetLong(SIMPLE_BANK_MONEY, total, currencyID);
    // Zero and negative additions change the balance and are announced, but are not reported as
    // earnings.
    if (money >= 1 && context) {
        SendBankAnalyticsEvent(EARNED_EVENT, static_cast<int32_t>(money), static_cast<int32_t>(total),
                               *context, rewardType);
    }
    SendMoneyValueChanged(total, currencyID, money);
}

void LocalBank::OverrideMoney(int64_t money, const std::string& currencyID) {
    const int64_t old = Money(currencyID);
    SendBankAnalyticsEvent(OVERRIDE_EVENT, static_cast<int32_t>(money), static_cast<int32_t>(money), "", "");
    Brenlo::SetLong(SIMPLE_BANK_MONEY, money, currencyID);
    SendMoneyValueChanged(money, currencyID, SaturatingSub(money, old));
}

bool LocalBank::Purchase(int64_t cost, const std::string&, const std::string& currencyID) {
    if (cost < 0) {
        // A negative price would pay the buyer and still be reported as a purchase.
        engine::Log::Warning("LocalBank: purchase of a negative cost " + std::to_string(cost) + " refused");
        return false;
    }
    const int64_t balance = Money(currencyID);
    // Past this check 0 <= cost <= balance, so the subtraction cannot overflow and total lies
    // between 0 and balance. A negative balance refuses even a cost of 0.
    if (balance < cost) return false;
    const int64_t total = balance - cost;
    SendBankAnalyticsEvent(PURCHASE_EVENT, static_cast<int32_t>(-cost), static_cast<int32_t>(total), "", "");
    Brenlo::SetLong(SIMPLE_BANK_MONEY, total, currencyID);
    SendMoneyValueChanged(total, currencyID, cost);
    return true;
}
