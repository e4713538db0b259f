#pragma once
#include "platform/engine/Event.h"

namespace BNGameSettings {

// Announces each remote settings document the settings manager takes from a fetch (or from a
// cached answer young enough to count as one). The hub sits with the core's splash, its lowest
// listener, so the core can wait for settings without knowing the settings module; the settings
// module raises it (include settings/remote/GameSettingsEvents.h there).
class GameSettingsEvents {
public:
    inline static engine::Event<> GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Send(); }
};

}  // namespace BNGameSettings
