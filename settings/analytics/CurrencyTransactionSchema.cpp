/*
 * Records one balance change, with the currency's kind and code folded into a single text.
 */
#include "settings/analytics/CurrencyTransactionSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType type, const std::string& currencyCode,
                                                     int64_t adjustment, int64_t balance,
                                                     std::string context) {
    m_eventName = "currency_transaction";
    SetDictValue<P::GameCurrencyType>(CurrencyTypeText(type, currencyCode));
    // The amounts are passed on as 64-bit integers, because SetDictValue compares types exactly
    // and would drop a mismatch.
    SetDictValue<P::GameCurrencyAdjustment>(adjustment);
    SetDictValue<P::GameCurrencyBalance>(balance);
    SetDictValue<P::GameCurrencyContext>(std::move(context));
}

// SOFT with code "gold" gives "soft_currency_gold"; HARD ignores the code altogether.
std::string CurrencyTransactionSchema::CurrencyTypeText(CurrencyType type, const std::string& currencyCode) {
    if (type == CurrencyType::HARD) return "hard_currency";
    if (currencyCode.empty()) return "soft_currency";
    return "soft_currency_" + currencyCode;
}

}  // namespace BNAnalytics
