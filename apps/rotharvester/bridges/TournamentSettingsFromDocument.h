#pragma once
#include <optional>

#include "framework/tournaments/TournamentSettingsSource.h"

namespace BNGameplay {

// Reads "gameplaySettings.tournamentSettings" of the current remote settings document. It links
// rh_settings, so it is built by a module that has it (not by rh_framework).
class TournamentSettingsFromDocument : public ITournamentSettingsSource {
public:
    std::optional<TournamentSettingsData> GetTournamentSettings() const override;

    // Puts one into the current world's slot, for every tournament manager that wakes after.
    static void Install();
};

}  // namespace BNGameplay
