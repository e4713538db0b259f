/*
 * Registers a factory for the attribution service and forwards its calls to one AppsFlyerProvider,
 * which exists only from Initialise on.
 */
#include "settings/attribution/AttributionManager.h"

#include "core/boot/BootFactories.h"
#include "platform/engine/World.h"
#include "settings/attribution/AppsFlyerProvider.h"

namespace BNAttribution {

void AttributionManager::RegisterWithBoot(engine::World& world) {
    world.Service<BNCore::BootFactories>().Register<BNCore::IAttributionManager>(
        [] { return std::make_shared<AttributionManager>(); });
}

// Constructor and destructor are defined here because unique_ptr needs the complete ProviderBase
// to delete it, and the header only declares that class.
AttributionManager::AttributionManager() = default;
AttributionManager::~AttributionManager() = default;

void AttributionManager::Initialise() {
    m_providerBase = std::make_unique<AppsFlyerProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    // Before Initialise there is no provider, and the event is dropped, not queued.
    if (m_providerBase) m_providerBase->SendLevelAchievedEvent(level, score);
}

void AttributionManager::DoOnApplicationPause(bool pause) {
    if (m_providerBase) m_providerBase->DoOnApplicationPause(pause);
}

}  // namespace BNAttribution
