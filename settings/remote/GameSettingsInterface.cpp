/*
 * Passes the default document from the referenced asset to whoever initialises the settings
 * manager.
 */
#include "settings/remote/GameSettingsInterface.h"

#include "platform/engine/TypeInfo.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsScriptable.h"

namespace BNGameSettings {

void GameSettingsInterface::Reflect(engine::TypeInfo<GameSettingsInterface>& t) {
    t.Name("GameSettingsDefaults")
        .Field("m_gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

std::shared_ptr<GameSettings> GameSettingsInterface::GetGameSettings() {
    // With null returned here, GameSettingsManager::Initialise starts from a fresh GameSettings
    // instead.
    return m_gameSettingsScriptable ? m_gameSettingsScriptable->GetGameSettings() : nullptr;
}

}  // namespace BNGameSettings
