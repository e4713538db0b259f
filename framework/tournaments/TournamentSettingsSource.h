#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace BNGameplay {

// One tournament's shape, as the remote settings give it.
struct TournamentShape {
    std::string tournamentClientID;
    int32_t numberOfRounds = 0;
    int32_t playersEliminatedPerRound = 0;
    int32_t playerStartAmount = 0;
};

// The remote "tournamentSettings" record of the gameplay settings.
struct TournamentSettingsData {
    bool tournamentIsActive = false;
    int32_t tournamentResetIndex = 0;
    std::vector<TournamentShape> tournaments;
};

// Reads the tournament record of the current settings document. Filled in by the module that
// links the remote settings (the framework does not see them).
class ITournamentSettingsSource {
public:
    virtual ~ITournamentSettingsSource() = default;
    // None when there is no document or it has no tournament record.
    virtual std::optional<TournamentSettingsData> GetTournamentSettings() const = 0;
};

// The world's tournament settings source; none until the higher module sets one.
class TournamentSettingsSlot : public engine::WorldService {
public:
    explicit TournamentSettingsSlot(engine::World&) {}
    std::shared_ptr<ITournamentSettingsSource> m_source;
};

}  // namespace BNGameplay
