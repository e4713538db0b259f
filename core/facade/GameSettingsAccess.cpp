/*
 * Hands out the settings object of the settings manager; callers must test for null, which is the
 * answer without a manager.
 */
#include "core/facade/GameSettingsAccess.h"

namespace BNCore {

GameSettingsAccess::GameSettingsAccess(ServiceRef<IGameSettingsManager> gameSettingsManager) {
    StoreIfEmpty(m_gameSettingsManager, gameSettingsManager);
}

BNGameSettings::GameSettings* GameSettingsAccess::GetGameSettings() const {
    auto* manager = m_gameSettingsManager.Get();
    return manager ? manager->GetGameSettings() : nullptr;
}

}  // namespace BNCore
