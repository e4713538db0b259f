/*
 * Copies the tournament section of the current remote settings into a fresh TournamentSettingsData
 * on each call, and can install itself as the source in the current world's slot.
 */
#include "apps/rotharvester/bridges/TournamentSettingsFromDocument.h"

#include <memory>

#include "core/brenlo/Brenlo.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameplaySettings.h"
#include "settings/remote/TournamentSettings.h"

namespace BNGameplay {

std::optional<TournamentSettingsData> TournamentSettingsFromDocument::GetTournamentSettings() const {
    const BNGameSettings::GameSettings* document = Brenlo::GetGameSettings();
    // Nullopt means the section itself is absent; a section without a tournament list still
    // returns data, with no tournaments in it.
    if (!document || !document->gameplaySettings || !document->gameplaySettings->tournamentSettings)
        return std::nullopt;
    const auto& record = *document->gameplaySettings->tournamentSettings;
    TournamentSettingsData data;
    data.tournamentIsActive = record.tournamentIsActive;
    data.tournamentResetIndex = record.tournamentResetIndex;
    for (const auto& tournament : record.tournaments.value_or(
             std::vector<std::shared_ptr<BNGameSettings::GameSettings::Tournament>>{})) {
        // Null entries are dropped, so positions here can differ from those in the document.
        if (!tournament) continue;
        data.tournaments.push_back({tournament->tournamentClientID, tournament->numberOfRounds,
                                    tournament->playersEliminatedPerRound, tournament->playerStartAmount});
    }
    return data;
}

void TournamentSettingsFromDocument::Install() {
    engine::World::Require().Service<TournamentSettingsSlot>().m_source =
        std::make_shared<TournamentSettingsFromDocument>();
}

}  // namespace BNGameplay
