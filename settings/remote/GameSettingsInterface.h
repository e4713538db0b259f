#pragma once
#include <memory>

#include "core/boot/GameSettingsInterface.h"
#include "settings/remote/GameSettingsManager.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameSettings {

class GameSettingsScriptable;

// The boot scene's settings hook with the project's default document. Authored as
// "GameSettingsDefaults" (the core's hook keeps the plain name) and referenced by the boot's
// m_gameSettingsInterface: {"m_gameSettingsScriptable": {"asset": "Settings/GameSettingsScriptable"}}.
class GameSettingsInterface : public BNCore::GameSettingsInterface, public GameSettingsManager::IDelegate {
public:
    static void Reflect(engine::TypeInfo<GameSettingsInterface>& t);

    // The default document, or none when no asset is set.
    std::shared_ptr<GameSettings> GetGameSettings() override;

    std::shared_ptr<GameSettingsScriptable> m_gameSettingsScriptable;
};

}  // namespace BNGameSettings
