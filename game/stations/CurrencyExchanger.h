#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class BaseBank;
class ZombieCurrencyData;

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The furnace's till: each head that lands takes one unit of its zombie currency from the bank and
// pays that currency's value in "coin" in the same step, so no coins wait anywhere between a
// landing and a payment. Each exchange throws a coin icon toward the coin counter.
class CurrencyExchanger : public engine::Behaviour {
public:
    static constexpr float CASH_VISUAL_WIDGET_SPAWN_RADIUS = 2.5f;
    static constexpr const char* CASH_ID = "coin";

    static void Reflect(engine::TypeInfo<CurrencyExchanger>& t);

    // Exchanges one unit of `currencyId`; nothing for a currency this furnace does not accept or
    // one the bank holds none of.
    void ExchangeWithVisuals(const std::string& currencyId);
    // The trunk's last head of a zombie type landed: the exchanges since the last completion are
    // closed (they were paid as they landed).
    void OnCurrencyExchangeComplete();
    // Coins for `units` of the currency; 0 for one this furnace does not accept.
    int64_t GetExchangeAmount(const std::string& currencyId, int64_t units) const;
    // Units exchanged since the last completion.
    int GetExchangedSinceCompletion(const std::string& currencyId) const;

protected:
    void Start() override;

private:
    void BuildTable();
    BaseBank* Bank();

    std::vector<std::shared_ptr<ZombieCurrencyData>> m_zombieCurrenciesData;
    std::map<std::string, std::shared_ptr<ZombieCurrencyData>> m_zombieCurrenciesDictionary;
    engine::Ref<engine::Transform> m_cashSpawnPoint;
    engine::Ref<BaseBank> m_baseBank;
    std::map<std::string, int> m_exchangedAmount;
    bool m_tableBuilt = false;
};
