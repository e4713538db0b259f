/*
 * Gathers the service accessors in one object that belongs to the engine world. Boot code calls
 * the Initialise methods, and the rest of the game then goes from Instance() through a getter to
 * an accessor, which forwards to its service. There are thus two levels of absence: a null
 * accessor, which the caller must test for, and an accessor without its service, which answers
 * with defaults.
 */
#pragma once
#include <memory>

#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/ServerAccess.h"
#include "platform/engine/WorldService.h"

namespace engine {
// Named only as a reference in the constructor, so a declaration is enough.
class World;
}

namespace BNCore {

// The one door to the services the boot creates: one accessor per service family. Each accessor is
// empty (null) until its Initialise...Umbrella call creates it; a later call changes nothing, so
// the first services handed over stay for the run. One facade per engine world, made on first use.
class Umbrella : public engine::WorldService {
public:
    // The world is accepted but not kept; nothing in the facade reads it.
    explicit Umbrella(engine::World&) {}
    // The current world's facade (throws engine::Error when no world runs).
    static Umbrella& Instance();

    // Once it is not null, the pointer stays the same for the life of the facade, since no
    // accessor is ever replaced or reset.
    CoreAccess* Core() const { return m_core.get(); }
    GameCoreAccess* GameCore() const { return m_gameCore.get(); }
    ServerAccess* Server() const { return m_server.get(); }
    GameSettingsAccess* GameSettings() const { return m_gameSettings.get(); }
    AnalyticsAccess* Analytics() const { return m_analytics.get(); }
    GDPRAccess* GDPR() const { return m_gdpr.get(); }
    AttributionAccess* Attribution() const { return m_attribution.get(); }
    AudioAccess* Audio() const { return m_audio.get(); }
    HapticsAccess* Haptics() const { return m_haptics.get(); }
    AdsAccess* Ads() const { return m_ads.get(); }
    CrossPromotionAccess* CrossPromotion() const { return m_crossPromotion.get(); }
    RatingAccess* Rating() const { return m_rating.get(); }

    void InitialiseCoreUmbrella(const CoreServices& services);
    // Leaving out progressManager settles the matter for this facade: level and stage then read 0,
    // and a later call cannot add it.
    void InitialiseGameCoreUmbrella(ServiceRef<ILoadManager> loadManager,
                                    ServiceRef<IProgressManager> progressManager = {});
    void InitialiseServerUmbrella(ServiceRef<IServer> server,
                                  ServiceRef<IClientABTestSystem> clientABTestSystem,
                                  ServiceRef<IPlayerHandler> playerHandler);
    void InitialiseGameSettingsUmbrella(ServiceRef<IGameSettingsManager> gameSettingsManager);
    void InitialiseAnalyticsUmbrella(ServiceRef<IAnalyticsManager> analyticsManager);
    void InitialiseGDPRUmbrella(ServiceRef<IGDPRManager> gdprManager);
    void InitialiseAttributionUmbrella(ServiceRef<IAttributionManager> attributionManager);
    void InitialiseAudioUmbrella(ServiceRef<IAudioManager> audioManager);
    void InitialiseHapticsUmbrella(ServiceRef<IHapticsManager> hapticsManager);
    // This and the next two take no service, but their getters give null until they are called.
    void InitialiseAdsUmbrella();
    void InitialiseCrossPromotionUmbrella();
    void InitialiseRatingUmbrella();

private:
    // Members are destroyed in reverse order, so the rating accessor goes first and the core
    // accessor last.
    std::unique_ptr<CoreAccess> m_core;
    std::unique_ptr<GameCoreAccess> m_gameCore;
    std::unique_ptr<ServerAccess> m_server;
    std::unique_ptr<GameSettingsAccess> m_gameSettings;
    std::unique_ptr<AnalyticsAccess> m_analytics;
    std::unique_ptr<GDPRAccess> m_gdpr;
    std::unique_ptr<AttributionAccess> m_attribution;
    std::unique_ptr<AudioAccess> m_audio;
    std::unique_ptr<HapticsAccess> m_haptics;
    std::unique_ptr<AdsAccess> m_ads;
    std::unique_ptr<CrossPromotionAccess> m_crossPromotion;
    std::unique_ptr<RatingAccess> m_rating;
};

}  // namespace BNCore
