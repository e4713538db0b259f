#pragma once

namespace BNGameSettings {
class GameSettings;
}

namespace BNAnalytics {

// The remote settings document the running services hold now, or none (no settings manager yet, or
// no document). Asking may start a fetch, as every read of the settings does.
BNGameSettings::GameSettings* CurrentGameSettings();

}  // namespace BNAnalytics
