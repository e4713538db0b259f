#pragma once
#include "core/facade/ServiceRef.h"
#include "core/facade/services/IGameSettingsManager.h"

namespace BNCore {

// The remote settings document; none without a settings manager.
class GameSettingsAccess {
public:
    explicit GameSettingsAccess(ServiceRef<IGameSettingsManager> gameSettingsManager);

    BNGameSettings::GameSettings* GetGameSettings() const;
    IGameSettingsManager* GetGameSettingsManager() const { return m_gameSettingsManager.Get(); }

private:
    ServiceRef<IGameSettingsManager> m_gameSettingsManager;
};

}  // namespace BNCore
