/*
 * Looks up the settings through the service facade, checking for a world first so that a call
 * without one returns null.
 */
#include "settings/analytics/CurrentGameSettings.h"

#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"

namespace BNAnalytics {

BNGameSettings::GameSettings* CurrentGameSettings() {
    if (!engine::World::Current()) return nullptr;
    BNCore::GameSettingsAccess* access = BNCore::Umbrella::Instance().GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

}  // namespace BNAnalytics
