/*
 * Swaps banked zombie currency for coins, one unit per call, with the withdrawal and the payment
 * in the same call. A table built once from the configured list decides which currencies are
 * accepted and what a unit is worth. A tally per currency counts the exchanges until a completion
 * clears it.
 */
#include "game/stations/CurrencyExchanger.h"

#include <optional>

#include "economy/bank/BaseBank.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Random.h"

void CurrencyExchanger::Reflect(engine::TypeInfo<CurrencyExchanger>& t) {
    t.Field("m_zombieCurrenciesData", &CurrencyExchanger::m_zombieCurrenciesData)
        .Field("m_cashSpawnPoint", &CurrencyExchanger::m_cashSpawnPoint);
}

void CurrencyExchanger::Start() {
    BuildTable();
    m_baseBank = BaseBank::Instance();
}

// Runs from Start and again before each exchange, so an exchange that comes before Start still
// finds its currency. The flag makes later calls return at once.
void CurrencyExchanger::BuildTable() {
    if (m_tableBuilt) return;
    m_tableBuilt = true;
    for (const std::shared_ptr<ZombieCurrencyData>& data : m_zombieCurrenciesData)
        if (data) m_zombieCurrenciesDictionary.emplace(data->id, data);  // the first entry of an id wins
}

BaseBank* CurrencyExchanger::Bank() {
    if (!m_baseBank) m_baseBank = BaseBank::Instance();
    return m_baseBank.Get();
}

void CurrencyExchanger::ExchangeWithVisuals(const std::string& currencyId) {
    BuildTable();
    const auto found = m_zombieCurrenciesDictionary.find(currencyId);
    if (found == m_zombieCurrenciesDictionary.end()) return;
    BaseBank* bank = Bank();
    // Coins are paid and the tally grows only after the withdrawal succeeded. With a value of 5,
    // one call takes 1 unit and adds 5 coins.
    if (!bank || bank->Money(currencyId) < 1) return;
    if (!bank->Purchase(1, "", currencyId)) return;
    ++m_exchangedAmount[currencyId];
    bank->AddMoney(GetExchangeAmount(currencyId, 1), std::optional<std::string>("none"), "collect", CASH_ID);
    // Without a spawn point the icon starts around the exchanger itself, at a random offset of at
    // most 2.5 units.
    const engine::Vector3 centre =
        m_cashSpawnPoint ? m_cashSpawnPoint->GetPosition() : GetTransform()->GetPosition();
    GameplayEvents::SendCashUIEvent(centre +
                                    engine::Random::InsideUnitSphere() * CASH_VISUAL_WIDGET_SPAWN_RADIUS);
}

void CurrencyExchanger::OnCurrencyExchangeComplete() {
    m_exchangedAmount.clear();
}

int64_t CurrencyExchanger::GetExchangeAmount(const std::string& currencyId, int64_t units) const {
    const auto found = m_zombieCurrenciesDictionary.find(currencyId);
    if (found == m_zombieCurrenciesDictionary.end() || !found->second) return 0;
    return units * found->second->value;
}

int CurrencyExchanger::GetExchangedSinceCompletion(const std::string& currencyId) const {
    const auto found = m_exchangedAmount.find(currencyId);
    return found == m_exchangedAmount.end() ? 0 : found->second;
}
