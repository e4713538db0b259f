#pragma once

namespace BNGameSettings {
class GameSettings;
}

namespace BNCore {

class GameSettingsInterface;

// The remote settings document and its fetch policy.
class IGameSettingsManager {
public:
    virtual ~IGameSettingsManager() = default;
    virtual void Initialise(GameSettingsInterface* gameSettingsInterface) = 0;
    // The current document, or none.
    virtual BNGameSettings::GameSettings* GetGameSettings() const = 0;
    virtual void DoOnApplicationPause(bool pause) = 0;
};

}  // namespace BNCore
