#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "economy/bank/BaseBank.h"

// The bank of this device: each balance is the save value "simple_bank_money" with the currency id as
// sub-key (the default currency under the bare key), reaching storage with the next bucket write.
// It keeps no copy, so every read goes to the save data. Balances have no lower bound.
class LocalBank : public BaseBank {
public:
    static constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";

    static void Reflect(engine::TypeInfo<LocalBank>& t);

    void AddMoney(int64_t money, const std::optional<std::string>& context, const std::string& rewardType,
                  const std::string& currencyID) override;
    void OverrideMoney(int64_t money, const std::string& currencyID) override;
    bool Purchase(int64_t cost, const std::string& description, const std::string& currencyID) override;
    int64_t Money(const std::string& currencyID) override;
};
