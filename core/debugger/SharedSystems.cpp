#include "core/debugger/SharedSystems.h"

#include <array>

namespace BNCore::Debugging {

namespace {
using S = SharedSystems::Systems;
constexpr std::array<engine::EnumName<S>, SharedSystems::COUNT> NAMES{{
    {S::SERVER, "SERVER"},
    {S::OS_MESSAGES, "OS_MESSAGES"},
    {S::HTTP_REQUEST, "HTTP_REQUEST"},
    {S::HTTP_RESPONSE, "HTTP_RESPONSE"},
    {S::SERVER_OBJECT, "SERVER_OBJECT"},
    {S::SERVER_CACHE, "SERVER_CACHE"},
    {S::ANALYTICS, "ANALYTICS"},
    {S::UA_ANALYTICS, "UA_ANALYTICS"},
    {S::AUDIO, "AUDIO"},
    {S::SCREEN_MANAGER, "SCREEN_MANAGER"},
    {S::POPUP_MANAGER, "POPUP_MANAGER"},
    {S::DRAG_AND_DROP, "DRAG_AND_DROP"},
    {S::QUEST, "QUEST"},
    {S::UIIMAGE_PICKER, "UIIMAGE_PICKER"},
    {S::CAMERA_FEED, "CAMERA_FEED"},
    {S::CORE, "CORE"},
    {S::WEB_IMAGE, "WEB_IMAGE"},
    {S::SOCIAL_NETWORK, "SOCIAL_NETWORK"},
    {S::MARKET, "MARKET"},
    {S::ADS, "ADS"},
    {S::GDPR, "GDPR"},
    {S::TEXT_MANAGER, "TEXT_MANAGER"},
    {S::UPGRADES_SERVER, "UPGRADES_SERVER"},
    {S::INSTALL_ATTRIBUTION, "INSTALL_ATTRIBUTION"},
    {S::DEBUG_UTILS, "DEBUG_UTILS"},
    {S::MENU_MEDIATOR, "MENU_MEDIATOR"},
    {S::NOTIFICATIONS, "NOTIFICATIONS"},
    {S::SAVE_DATA, "SAVE_DATA"},
    {S::EXTERNAL_SERVICE_28, "EXTERNAL_SERVICE_28"},
    {S::CROSS_PROMOTION, "CROSS_PROMOTION"},
    {S::GAME_SETTINGS, "GAME_SETTINGS"},
    {S::MUTATION_HISTORY, "MUTATION_HISTORY"},
    {S::SPECIAL_OFFER, "SPECIAL_OFFER"},
    {S::XPSYSTEM, "XPSYSTEM"},
    {S::ECONOMY, "ECONOMY"},
    {S::THEME_MANAGER, "THEME_MANAGER"},
    {S::NETWORK_MANAGER, "NETWORK_MANAGER"},
    {S::SUBSCRIPTIONS, "SUBSCRIPTIONS"},
    {S::PLAYER, "PLAYER"},
    {S::HAPTICS, "HAPTICS"},
    {S::FORCE_AB_TEST, "FORCE_AB_TEST"},
    {S::CLIENT_AB, "CLIENT_AB"},
    {S::ATTRIBUTION, "ATTRIBUTION"},
    {S::RATING, "RATING"},
    {S::ANALYTICS_V2, "ANALYTICS_V2"},
    {S::GAME_CORE, "GAME_CORE"},
    {S::XPROMO, "XPROMO"},
    {S::WEB_RESOURCES, "WEB_RESOURCES"},
    {S::LOADING, "LOADING"},
    {S::MAX_SYSTEMS, "MAX_SYSTEMS"},
}};
}  // namespace

std::string_view SharedSystems::Name(Systems system) {
    const int index = static_cast<int>(system);
    if (index < 0 || index >= COUNT) return {};
    return NAMES[static_cast<size_t>(index)].name;
}

std::span<const engine::EnumName<SharedSystems::Systems>> EnumNames(SharedSystems::Systems) {
    return NAMES;
}

}  // namespace BNCore::Debugging
