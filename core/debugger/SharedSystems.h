#pragma once
#include <span>
#include <string_view>

#include "platform/engine/EnumNames.h"

namespace BNCore::Debugging {

// The log subsystems a debugger setting switches.
class SharedSystems {
public:
    enum class Systems : int {
        SERVER = 0,
        OS_MESSAGES,
        HTTP_REQUEST,
        HTTP_RESPONSE,
        SERVER_OBJECT,
        SERVER_CACHE,
        ANALYTICS,
        UA_ANALYTICS,
        AUDIO,
        SCREEN_MANAGER,
        POPUP_MANAGER,
        DRAG_AND_DROP,
        QUEST,
        UIIMAGE_PICKER,
        CAMERA_FEED,
        CORE,
        WEB_IMAGE,
        SOCIAL_NETWORK,
        MARKET,
        ADS,
        GDPR,
        TEXT_MANAGER,
        UPGRADES_SERVER,
        INSTALL_ATTRIBUTION,
        DEBUG_UTILS,
        MENU_MEDIATOR,
        NOTIFICATIONS,
        SAVE_DATA,
        EXTERNAL_SERVICE_28,
        CROSS_PROMOTION,
        GAME_SETTINGS,
        MUTATION_HISTORY,
        SPECIAL_OFFER,
        XPSYSTEM,
        ECONOMY,
        THEME_MANAGER,
        NETWORK_MANAGER,
        SUBSCRIPTIONS,
        PLAYER,
        HAPTICS,
        FORCE_AB_TEST,
        CLIENT_AB,
        ATTRIBUTION,
        RATING,
        ANALYTICS_V2,
        GAME_CORE,
        XPROMO,
        WEB_RESOURCES,
        LOADING,
        MAX_SYSTEMS = 49,
    };
    static constexpr int COUNT = 50;  // the values 0..49

    // The enumeration name; "" for a value outside 0..49.
    static std::string_view Name(Systems system);
};

std::span<const engine::EnumName<SharedSystems::Systems>> EnumNames(SharedSystems::Systems);

}  // namespace BNCore::Debugging
