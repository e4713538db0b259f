/*
 * Checks how ranked players are ordered, when that order is worked out again, and how cells and
 * the real-time widget show it. Changing points only marks the ranking; the sort runs once at the
 * end of the frame and then raises RankingChanged. That is why the tests call Step between
 * changing an entry and reading positions or cell texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tournaments/RankedPlayer.h"
#include "framework/tournaments/RankingCell.h"
#include "framework/tournaments/RankingManager.h"
#include "framework/tournaments/RankingWidget.h"
#include "framework/tournaments/TournamentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::RankedPlayer;
using BNGameplay::RankingCell;
using BNGameplay::RankingManager;

class RankingTest : public TestWorld {
protected:
    RankingTest() { BNGameplay::RegisterTournamentsTypes(); }

    // Creates an entry on its own object. The test hands nothing to RankingManager; the calls here
    // are enough for the entry to appear in the ranking.
    RankedPlayer* Entry(const std::string& name, int points, bool isPlayer = false) {
        auto* entry = engine::GameObject::Create(name)->AddComponent<RankedPlayer>();
        entry->Init(name, isPlayer);
        entry->SetPoints(points);
        return entry;
    }
    // Gives the names in ranking order, best first. Call Step before it, or new points are not yet
    // reflected.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (RankedPlayer* player : RankingManager::Instance()->SortedPlayers())
            names.push_back(player->Name());
        return names;
    }
};

TEST_F(RankingTest, OrderTable) {
    struct Case {
        std::vector<std::pair<std::string, int>> entries;  // a name starting "me" is the player's
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{{"Ann", 1}, {"Bob", 5}}, {"Bob", "Ann"}},  // more points first
        {{{"Zed", 3}, {"me", 3}}, {"me", "Zed"}},    // the player first on equal points
        {{{"Ann", 2}, {"Bob", 2}}, {"Bob", "Ann"}},  // names descending
    };
    for (const Case& c : cases) {
        // Nothing destroys the previous case's objects, so the manager is emptied to keep them out
        // of this order.
        RankingManager::Instance()->Clear();
        // rfind with position 0 can match only at the start, so this is a "starts with" test.
        for (const auto& [name, points] : c.entries) Entry(name, points, name.rfind("me", 0) == 0);
        Step();
        EXPECT_EQ(Order(), c.expected);
    }
}

TEST_F(RankingTest, SortsOncePerFrameAfterTheUpdatesAndResetDoesNotMark) {
    int changes = 0;
    auto subscription = RankingManager::RankingChanged.Subscribe([&] { ++changes; });
    RankedPlayer* ann = Entry("Ann", 1);
    RankedPlayer* bob = Entry("Bob", 2);
    EXPECT_EQ(changes, 0);
    Step();
    // Two new entries in one frame give one sort and one event.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bob->GetPosition(), 0);
    ann->AddPoints(5);
    ann->AddPoints(1);
    // Ann now has 1 + 5 + 1 = 7 points against Bob's 2, but keeps her old position until the Step.
    EXPECT_EQ(ann->GetPosition(), 1);  // not sorted before the frame ends
    Step();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ann->GetPosition(), 0);
    ann->Reset();
    Step();
    // Reset alone does not ask for a new sort, so the count stays at 2.
    EXPECT_EQ(changes, 2);
    RankingManager::Instance()->RegisterElement(ann);  // twice: ignored
    EXPECT_EQ(RankingManager::Instance()->SortedPlayers().size(), 2u);
    engine::Object::DestroyImmediate(bob->GetGameObject());
    // Destroying the object takes its entry out at once, with no Step in between.
    EXPECT_EQ(RankingManager::Instance()->SortedPlayers().size(), 1u);
}

TEST_F(RankingTest, ACellAtTheTopWithDefaultColours) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    auto* cell = row->AddComponent<RankingCell>();
    cell->m_icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    cell->m_nameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    cell->m_pointsText = engine::GameObject::Create("Points")->AddComponent<engine::Text>();
    cell->m_positionText = engine::GameObject::Create("Position")->AddComponent<engine::Text>();
    cell->m_nameText->SetFontSize(30);
    cell->m_fontSizeChangePerPosition = 2;
    RankedPlayer* ann = Entry("Ann", 12);
    cell->Init(*ann, 0);
    EXPECT_EQ(cell->m_icon->GetColor(), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    // Positions count from 0 in code and from 1 on screen.
    EXPECT_EQ(cell->m_positionText->GetText(), "1");
    EXPECT_EQ(cell->m_pointsText->GetText(), "12pts");
    EXPECT_EQ(cell->m_nameText->GetText(), "Ann");
    cell->Init(*ann, 3);
    EXPECT_EQ(cell->m_icon->GetColor(), cell->m_normalColor);
    // Position 3 shrinks the name by 2 per place: 30 - 3 * 2 = 24. It is also too low for a top
    // colour, so the icon takes the normal one.
    EXPECT_EQ(cell->m_nameText->GetResizeTextMaxSize(), 24);
}

TEST_F(RankingTest, TheRealTimeWidgetShowsThePlayerInTheExtraCellWhenBelowTheCells) {
    // Sets only the name text; the cell's other parts stay unset, as the test reads names alone.
    auto makeCell = [](const char* name) {
        auto* cell = engine::GameObject::Create(name)->AddComponent<RankingCell>();
        cell->m_nameText = cell->GetGameObject()->AddComponent<engine::Text>();
        return cell;
    };
    RankingCell* first = makeCell("First");
    RankingCell* second = makeCell("Second");
    RankingCell* extra = makeCell("Extra");
    Entry("Ann", 9);
    Entry("me", 1, true);
    Step();
    engine::GameObject* holder = engine::GameObject::Create("Widget");
    // The object is inactive while the widget is added and given its cells. Activating it then
    // fills the cells at once, without a Step.
    holder->SetActive(false);
    auto* widget = holder->AddComponent<BNGameplay::RealTimeRankingWidget>();
    widget->m_elements = {engine::Ref<RankingCell>(first)};
    widget->m_extraElement = extra;
    holder->SetActive(true);
    EXPECT_EQ(first->m_nameText->GetText(), "Ann");
    EXPECT_TRUE(extra->GetGameObject()->IsActiveSelf());
    // With one regular cell, Ann at position 0 takes it, and the player at position 1 falls to the
    // extra cell.
    EXPECT_EQ(extra->m_nameText->GetText(), "me");
    widget->m_elements.push_back(second);
    // Cid's 0 points put him below the player, so the order of the first two holds. His entry is
    // what changes the ranking and makes the widget use the added cell.
    Entry("Cid", 0);
    Step();  // the ranking changed: filled again
    EXPECT_EQ(second->m_nameText->GetText(), "me");
    EXPECT_FALSE(extra->GetGameObject()->IsActiveSelf());
}

}  // namespace
