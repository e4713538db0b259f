/*
 * Takes TournamentManagerBase through whole seasons: populating a tournament, winning and losing
 * rounds, moving on and looping back, plus badges and the results area. Settings come from a
 * source placed in the TournamentSettingsSlot, and progress is kept in save values under the
 * BucketTournaments keys. Tests therefore steer the manager from both sides, by changing the
 * source or by writing a key through Brenlo. The last test runs on a save without that bucket.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/rotharvester/bridges/TournamentSettingsFromDocument.h"
#include "core/splash/GameSettingsEvents.h"
#include "framework/scenario/ScenarioTypes.h"
#include "framework/tournaments/TournamentManagerBase.h"
#include "tests/framework/tournaments/TournamentTestWorld.h"

namespace {

using BNGameplay::TournamentCompetitorBase;
using BNGameplay::TournamentManagerBase;
using BNGameplay::TournamentSettingsData;
using Keys = BNCore::BucketTournaments;

// A settings source the test fills by hand. An empty optional stands for having no settings at
// all, and a manager that already cached its settings sees a change only after the
// settings-updated event.
class FixedSettings : public BNGameplay::ITournamentSettingsSource {
public:
    std::optional<TournamentSettingsData> GetTournamentSettings() const override { return m_settings; }
    std::optional<TournamentSettingsData> m_settings;
};

TournamentSettingsData ThreeTournaments(int resetIndex) {
    TournamentSettingsData data;
    data.tournamentIsActive = true;
    data.tournamentResetIndex = resetIndex;
    // The numbers after each id are the final round, the elimination amount and the number of
    // competitors: "cup" has 2 rounds, removes 1 and starts with 4.
    data.tournaments = {{"cup", 2, 1, 4}, {"league", 1, 2, 6}, {"final", 1, 1, 3}};
    return data;
}

class TournamentTest : public TournamentTestWorld {
protected:
    // Puts the source in the slot before adding the component, so the settings are there whenever
    // the manager first reads them.
    TournamentManagerBase* Manager(std::optional<TournamentSettingsData> settings) {
        auto source = std::make_shared<FixedSettings>();
        source->m_settings = std::move(settings);
        World().Service<BNGameplay::TournamentSettingsSlot>().m_source = source;
        return engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
    }
    // Reads the index from the save, not from the manager, so it shows what was really stored.
    static int Index() { return Brenlo::GetInt(Keys::CURRENT_TOURNAMENT_INDEX, 0); }
};

TEST_F(TournamentTest, ASeasonRunsItsRoundsAndLoopsToTheResetIndex) {
    TournamentManagerBase* manager = Manager(ThreeTournaments(1));
    EXPECT_EQ(TournamentManagerBase::Instance(), manager);
    manager->PopulateNewTournamentData();
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "cup");
    EXPECT_EQ(manager->GetFinalRound(), 2);
    EXPECT_EQ(manager->GetEliminationAmount(), 1);
    EXPECT_EQ(manager->GetCompetitorData().size(), 4u);
    EXPECT_TRUE(manager->HasActiveTournament());

    // Mid-tournament: a populate changes nothing unless forced.
    EXPECT_FALSE(manager->CheckTournamentComplete(false));
    EXPECT_EQ(manager->GetCurrentRound(), 2);
    const auto before = manager->GetCompetitorData();
    // The round is set back to 1 to show that the populate keeps the competitors even there. Round
    // 2 is restored afterwards, because the win further down must be in the final round.
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
    manager->PopulateNewTournamentData();
    EXPECT_EQ(manager->GetCompetitorData()[0].GetName(), before[0].GetName());
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 2);

    // A lost round keeps the round and replaces the competitors, as many as are stored.
    manager->RemoveCompetitor(before[0]);
    ASSERT_EQ(manager->GetCompetitorData().size(), 3u);
    EXPECT_FALSE(manager->CheckTournamentComplete(true));
    EXPECT_EQ(manager->GetCurrentRound(), 2);
    // Three again, not the four in the settings: the refill goes by the number stored after the
    // removal.
    EXPECT_EQ(manager->GetCompetitorData().size(), 3u);
    // before[1] moved to the front when before[0] was removed, so it is the name that the
    // replacement must have changed.
    EXPECT_NE(manager->GetCompetitorData()[0].GetName(), before[1].GetName());

    // Completing "cup" stores index 1, returns to round 1 and fills in the 6 competitors of
    // "league" without a separate populate.
    EXPECT_TRUE(manager->CheckTournamentComplete(false));  // final round of "cup" won
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(manager->GetCurrentRound(), 1);
    EXPECT_EQ(manager->GetCompetitorData().size(), 6u);
    EXPECT_TRUE(manager->CheckTournamentComplete(false));        // "league"
    // "league" has one round, so its single win led to index 2. Winning there passes the end of
    // the list, and the index goes to the reset index 1 instead of 3.
    EXPECT_TRUE(manager->CheckTournamentComplete(false, true));  // "final": back to the reset index
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "league");
    // The highest beaten index keeps 2, although the current index has gone back to 1.
    EXPECT_EQ(Brenlo::GetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, -1), 2);
}

TEST_F(TournamentTest, NoRemoteTournamentDoesNothing) {
    // Covers both forms of "nothing to play": no settings, and settings with an empty tournament
    // list.
    for (auto settings : {std::optional<TournamentSettingsData>{}, std::optional(TournamentSettingsData{})}) {
        TournamentManagerBase* manager = Manager(settings);
        manager->PopulateNewTournamentData(true);
        EXPECT_FALSE(manager->CheckTournamentComplete(false));
        EXPECT_FALSE(manager->CheckTournamentComplete(true));
        EXPECT_TRUE(manager->GetCompetitorData().empty());
        EXPECT_EQ(manager->GetCurrentTournamentClientID(), "");
        // Still the default passed in, so neither a won nor a lost round stored any progress.
        EXPECT_EQ(Brenlo::GetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, -1), -1);
    }
}

TEST_F(TournamentTest, AResetIndexOutsideTheListCountsAsZero) {
    // The list has indexes 0 to 2, so 7 cannot be used as the place to loop to.
    TournamentManagerBase* manager = Manager(ThreeTournaments(7));
    EXPECT_EQ(manager->LoopIndex(), 0);
    // A stored index can also lie outside the list. The populate then falls back to the loop
    // index, here 0, and stores it.
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, 9);
    manager->PopulateNewTournamentData();
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "cup");
}

TEST_F(TournamentTest, SettingsAreCachedAgainOnEveryUpdate) {
    auto source = std::make_shared<FixedSettings>();
    World().Service<BNGameplay::TournamentSettingsSlot>().m_source = source;
    // Created while the source is still empty, so the manager starts out inactive.
    auto* manager = engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
    EXPECT_FALSE(manager->IsActive());
    source->m_settings = ThreeTournaments(0);
    // This event makes the manager read the source again; the same component then has all three
    // tournaments.
    BNGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_TRUE(manager->IsActive());
    EXPECT_EQ(manager->Tournaments().size(), 3u);
}

TEST_F(TournamentTest, BadgeDrawsAndLookupsStayInRange) {
    TournamentManagerBase* manager = Manager(ThreeTournaments(0));
    manager->m_competitorBadgePercentage = 0.0f;           // every draw would give a badge
    EXPECT_EQ(manager->GetRandomTournamentBadgeID(), -1);  // but there are none
    manager->m_tournamentBadges = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    // Repeated because the draw is random. Each id must be in range, but the loop does not require
    // both to turn up.
    for (int i = 0; i < 20; ++i) {
        const int id = manager->GetRandomTournamentBadgeID();
        EXPECT_TRUE(id == 0 || id == 1) << id;
    }
    // Indexes on either side of the two badges give an empty sprite.
    EXPECT_FALSE(manager->GetTournamentBadgeSprite(-1));
    EXPECT_FALSE(manager->GetTournamentBadgeSprite(2));
    EXPECT_FALSE(manager->GetPlayersCurrentBadge());  // nothing beaten yet
    // The tournament index is 0 in a new save, which selects the first badge.
    EXPECT_EQ(manager->GetCurrentTournamentSprite(), manager->m_tournamentBadges[0]);
}

TEST_F(TournamentTest, TheResultsAreaUnloadCallsBackOneFrameLater) {
    BNGameplay::RegisterScenarioTypes();
    TournamentManagerBase* manager = Manager(ThreeTournaments(0));
    int loaded = 0;
    // With no scene set, the load logs a warning and drops its callback: loaded is still 0 at the
    // end, after the steps.
    manager->LoadTournamentArea([&] { ++loaded; });  // no results scene set: nothing to load
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "no results scene"));
    int unloaded = 0;
    // The unload does call back, but not from inside the call, so a caller must not expect the
    // result on return.
    manager->UnloadTournamentArea([&] { ++unloaded; });
    EXPECT_EQ(unloaded, 0);
    Step(2);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(loaded, 0);
}

TEST_F(TournamentTest, TheBridgeAnswersNoneWithoutASettingsDocument) {
    EXPECT_FALSE(BNGameplay::TournamentSettingsFromDocument().GetTournamentSettings());
}

// This game's own save hook has no tournament bucket: the values read as their defaults.
class TournamentWithoutBucketTest : public TournamentTestWorld {
protected:
    // Passing false boots the save with the hook that lacks the tournament bucket.
    TournamentWithoutBucketTest() : TournamentTestWorld(false) {}
};

TEST_F(TournamentWithoutBucketTest, TournamentValuesAreNotKept) {
    auto source = std::make_shared<FixedSettings>();
    source->m_settings = ThreeTournaments(0);
    World().Service<BNGameplay::TournamentSettingsSlot>().m_source = source;
    auto* manager = engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
    // The settings are valid and active, so the empty results below come from the save alone: what
    // the populate writes is not kept, and the final round reads as 1.
    manager->PopulateNewTournamentData();
    EXPECT_TRUE(manager->GetCompetitorData().empty());
    EXPECT_EQ(manager->GetFinalRound(), 1);
    EXPECT_EQ(Brenlo::GetString(Keys::CURRENT_TOURNAMENT_TITLE, ""), "");
}

}  // namespace
