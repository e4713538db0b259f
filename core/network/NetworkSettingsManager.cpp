/*
 * Decides whether an offline player may go on playing. CheckCanPlay looks at the connection, then
 * the popup template from the UI hook, then the remote rule, and tries the popup only if all of
 * them call for it. The rule and the use counts are fetched afresh on each such check, so nothing
 * here has to be told when they change.
 */
#include "core/network/NetworkSettingsManager.h"

#include <optional>
#include <utility>

#include "core/boot/BootFactories.h"
#include "core/boot/CoreUIInterface.h"
#include "core/network/ForceConnectionRule.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/engine/World.h"

namespace BNCore {

void NetworkSettingsManager::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<INetworkSettingsManager>(
        [] { return std::make_shared<NetworkSettingsManager>(); });
}

void NetworkSettingsManager::Initialise(CoreUIInterface* coreUIInterface) {
    m_settings = std::make_unique<NetworkSettings>();
    m_delegate = coreUIInterface;
}

bool NetworkSettingsManager::IsInAirplaneMode() const {
    // Before Initialise the platform still knows the answer.
    return m_settings ? m_settings->IsAirplaneMode() : NetworkSettings().IsAirplaneMode();
}

bool NetworkSettingsManager::ThresholdsReached() const {
    engine::World* world = engine::World::Current();
    const ForceConnectionRuleSource* source =
        world ? world->FindService<ForceConnectionRuleSource>() : nullptr;
    // A missing world, source or record all end as no rule, which stops nobody.
    const std::optional<ForceConnectionRule> rule = source ? source->Read() : std::nullopt;
    if (!rule || !rule->enabled) return false;
    const UseStatsManager* stats = UseStatsManager::Find();
    // Without a stats manager the counts are 0, which still reaches thresholds of 0 or less.
    const int32_t plays = stats ? stats->GetTotalNumberOfPlays() : 0;
    const int32_t boots = stats ? stats->GetNumberOfBoots() : 0;
    const int32_t sessions = stats ? stats->GetNumberOfSessions() : 0;
    // Reaching a threshold exactly is enough, but all three must be reached: if the rule wants 5
    // plays, 2 boots and 2 sessions, a player with 5, 2 and 1 isn't held.
    return plays >= rule->showAfterXGames && boots >= rule->showAfterXBoots &&
           sessions >= rule->showAfterXSessions;
}

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> closedCallback) {
    if (!IsInAirplaneMode()) return true;
    CoreUIInterface* hook = m_delegate.Get();
    engine::GameObject* popupTemplate = hook ? hook->GetForceConnectionPopUp() : nullptr;
    if (!popupTemplate || !ThresholdsReached()) return true;
    // The callback moves on to the popup here; the earlier returns drop it without calling it.
    return PopUpBase::ShowPopup<PopUpForceConnection>(popupTemplate, std::move(closedCallback)) == nullptr;
}

}  // namespace BNCore
