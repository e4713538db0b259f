#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "currency_transaction": a change of a currency balance.
class CurrencyTransactionSchema : public ClosedSchema {
public:
    enum class CurrencyType { SOFT = 0, HARD = 1 };

    CurrencyTransactionSchema(CurrencyType type, const std::string& currencyCode, int64_t adjustment,
                              int64_t balance, std::string context);

    // "hard_currency" for HARD; otherwise "soft_currency", with "_" and the code when there is one.
    static std::string CurrencyTypeText(CurrencyType type, const std::string& currencyCode);
};

}  // namespace BNAnalytics
