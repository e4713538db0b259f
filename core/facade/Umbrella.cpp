/*
 * Creates the accessors of the facade, each at most once, and finds the facade of the running
 * world. The Initialise calls do not depend on one another here, so their order is free, but an
 * accessor must exist before callers use it.
 */
#include "core/facade/Umbrella.h"

#include <utility>

#include "platform/engine/World.h"

namespace BNCore {

// The world holds the facade, so a reference kept from here must not be used after that world is
// gone.
Umbrella& Umbrella::Instance() {
    return engine::World::Require().Service<Umbrella>();
}

void Umbrella::InitialiseCoreUmbrella(const CoreServices& services) {
    // The test looks at the accessor and not at the services inside it. A first call with empty
    // CoreServices still creates the accessor, and a second call with real services is then
    // ignored.
    if (!m_core) m_core = std::make_unique<CoreAccess>(services);
}

void Umbrella::InitialiseGameCoreUmbrella(ServiceRef<ILoadManager> loadManager,
                                          ServiceRef<IProgressManager> progressManager) {
    // Both managers must come in the same call: once the accessor exists, a progress manager given
    // later is just released when the call returns.
    if (!m_gameCore)
        m_gameCore = std::make_unique<GameCoreAccess>(std::move(loadManager), std::move(progressManager));
}

void Umbrella::InitialiseServerUmbrella(ServiceRef<IServer> server,
                                        ServiceRef<IClientABTestSystem> clientABTestSystem,
                                        ServiceRef<IPlayerHandler> playerHandler) {
    if (!m_server)
        m_server = std::make_unique<ServerAccess>(std::move(server), std::move(clientABTestSystem),
                                                  std::move(playerHandler));
}

void Umbrella::InitialiseGameSettingsUmbrella(ServiceRef<IGameSettingsManager> gameSettingsManager) {
    if (!m_gameSettings)
        m_gameSettings = std::make_unique<GameSettingsAccess>(std::move(gameSettingsManager));
}

void Umbrella::InitialiseAnalyticsUmbrella(ServiceRef<IAnalyticsManager> analyticsManager) {
    if (!m_analytics) m_analytics = std::make_unique<AnalyticsAccess>(std::move(analyticsManager));
}

void Umbrella::InitialiseGDPRUmbrella(ServiceRef<IGDPRManager> gdprManager) {
    if (!m_gdpr) m_gdpr = std::make_unique<GDPRAccess>(std::move(gdprManager));
}

void Umbrella::InitialiseAttributionUmbrella(ServiceRef<IAttributionManager> attributionManager) {
    if (!m_attribution) m_attribution = std::make_unique<AttributionAccess>(std::move(attributionManager));
}

void Umbrella::InitialiseAudioUmbrella(ServiceRef<IAudioManager> audioManager) {
    if (!m_audio) m_audio = std::make_unique<AudioAccess>(std::move(audioManager));
}

void Umbrella::InitialiseHapticsUmbrella(ServiceRef<IHapticsManager> hapticsManager) {
    if (!m_haptics) m_haptics = std::make_unique<HapticsAccess>(std::move(hapticsManager));
}

void Umbrella::InitialiseAdsUmbrella() {
    // No service is needed, yet without this call Ads() stays null.
    if (!m_ads) m_ads = std::make_unique<AdsAccess>();
}

void Umbrella::InitialiseCrossPromotionUmbrella() {
    if (!m_crossPromotion) m_crossPromotion = std::make_unique<CrossPromotionAccess>();
}

void Umbrella::InitialiseRatingUmbrella() {
    if (!m_rating) m_rating = std::make_unique<RatingAccess>();
}

}  // namespace BNCore
