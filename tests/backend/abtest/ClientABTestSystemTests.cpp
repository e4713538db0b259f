/*
 * Checks how players are put into A/B test groups: the draw by weight, the saving of the result,
 * and where the list of tests comes from. The fixture hands the system a list and a fixed draw, so
 * a test can work out by hand which group must win. A chosen group has two names: its id goes into
 * the save, while its letter, given by position in the list, goes into the table returned for the
 * backend. The save must be written before the simulated restart, since the new manager reads only
 * what was stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/abtest/ClientABTestSystem.h"
#include "core/boot/ServerInterface.h"
#include "core/save/BucketClientAB.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

using BNServer::ClientABTest;
using BNServer::ClientABTestGroup;
using BNServer::ClientABTestScriptable;
using BNServer::ClientABTestSystem;

// The test id may be empty and the group list may be empty; both are used below as entries that
// assignment has to skip.
ClientABTest MakeTest(const std::string& id, std::vector<ClientABTestGroup> groups, bool assign = true) {
    ClientABTest test;
    test.vantorID = id;
    test.groups = std::move(groups);
    test.assignPlayers = assign;
    return test;
}

class ClientAB : public BrenloTestWorld {
protected:
    // A system over these tests whose random draw is `r` (and records the range asked for).
    ClientABTestSystem& System(std::vector<ClientABTest> tests, float r) {
        // Every call builds a new asset and initialises the same member system again, so the list
        // is replaced while m_ranges keeps growing over the whole test.
        auto asset = std::make_shared<ClientABTestScriptable>();
        asset->clientABTests = std::move(tests);
        m_system.Initialise(asset);
        m_system.SetRandomRange([this, r](float min, float max) {
            m_ranges.push_back({min, max});
            return r;
        });
        return m_system;
    }
    // Reads the group id saved for one test; an empty string means that nothing was saved for it.
    static std::string Saved(const std::string& testID) {
        return BNCore::Umbrella::Instance().Core()->GetString(ClientABTestSystem::AB_TEST_GROUP, "", testID);
    }

    ClientABTestSystem m_system;
    std::vector<std::pair<float, float>> m_ranges;
};

struct Draw {
    std::vector<float> weights;
    float r;
    std::optional<std::string> letter;  // none: no group chosen
};

// Traced for weights 1 and 3: the running sums are 1 and 4, so draws from 0 to 1 give A and draws
// above 1 up to 4 give B. The comparison includes the bound, which is why a first group of weight
// 0 still wins at a draw of exactly 0. No group comes back for an empty list, for a total of 0, or
// for a draw above the total, such as 2.5 against 2.
TEST_F(ClientAB, TheFirstGroupWhoseRunningSumReachesTheDrawIsChosen) {
    for (const Draw& row : {Draw{{1, 3}, 0.0f, "A"}, Draw{{1, 3}, 1.0f, "A"}, Draw{{1, 3}, 1.0001f, "B"},
                            Draw{{1, 3}, 4.0f, "B"}, Draw{{0, 1, 1}, 0.0f, "A"}, Draw{{0, 1, 1}, 0.001f, "B"},
                            Draw{{0, 1, 1}, 1.5f, "C"}, Draw{{}, 0.0f, std::nullopt},
                            Draw{{0, 0}, 0.0f, std::nullopt}, Draw{{1, 1}, 2.5f, std::nullopt}}) {
        SCOPED_TRACE(::testing::Message() << "r=" << row.r << " groups=" << row.weights.size());
        std::vector<ClientABTestGroup> groups;
        for (size_t i = 0; i < row.weights.size(); ++i)
            groups.push_back({"g" + std::to_string(i), row.weights[i]});
        const ClientABTest test = MakeTest("t", groups);
        // The list can stay empty because SelectGroupForTest gets the test as an argument; only
        // the fixed draw matters here.
        System({}, row.r);
        // The marker shows that the out parameter is left alone when no group is chosen.
        std::string letter = "untouched";
        const std::optional<std::string> group = m_system.SelectGroupForTest(test, letter);
        if (!row.letter) {
            EXPECT_FALSE(group);
            EXPECT_EQ(letter, "untouched");
            continue;
        }
        ASSERT_TRUE(group);
        EXPECT_EQ(letter, *row.letter);
        // Ids are numbered in list order, so letter B must come with id g1; this ties the two
        // results to the same group.
        EXPECT_EQ(*group, "g" + std::to_string(letter[0] - 'A'));
    }
    ASSERT_FALSE(m_ranges.empty());
    // The first recorded range belongs to the first row, whose weights 1 and 3 add up to 4.
    EXPECT_EQ(m_ranges.front(), (std::pair<float, float>{0.0f, 4.0f}))
        << "the draw spans 0 to the total weight";
}

TEST_F(ClientAB, AssignmentSavesTheGroupIdAndReportsTheLetterOnce) {
    // With a draw of 2, control reaches only 1 and variant reaches 4, so variant wins as the
    // second group, letter B. The other three entries each lack one condition for being assigned.
    System({MakeTest("colour", {{"control", 1}, {"variant", 3}}), MakeTest("", {{"x", 1}}),
            MakeTest("off", {{"x", 1}}, false), MakeTest("empty", {})},
           2.0f);
    const std::optional<BNServer::JsonTable> assigned = m_system.AssignGroups();
    ASSERT_TRUE(assigned);
    EXPECT_EQ(assigned->Size(), 1u) << "no id, assignment off and no groups: left out";
    EXPECT_EQ(assigned->Find("colour")->AsString(), "B") << "the backend hears the letter";
    EXPECT_EQ(Saved("colour"), "variant") << "the save holds the group's id";
    EXPECT_EQ(Saved("off"), "");
    EXPECT_EQ(Saved("empty"), "");
    EXPECT_EQ(m_system.GetGroupIDFromTestID("colour"), "variant");
    EXPECT_EQ(m_system.GetGroupIDFromTestID(""), std::nullopt);

    EXPECT_EQ(m_system.AssignGroups(), std::nullopt) << "a saved test is never drawn again";

    // The choice lives in the A/B bucket and survives a restart.
    BNCore::Umbrella::Instance().Core()->SaveBucketData();
    // Without the SaveBucketData call above, the choice would exist only in memory and the new
    // manager could not find it.
    std::unique_ptr<BNCore::SaveDataManager> next = Restart();
    EXPECT_EQ(next->GetString(ClientABTestSystem::AB_TEST_GROUP, "colour"), "variant");
    ASSERT_NE(next->FindBucketForKey(ClientABTestSystem::AB_TEST_GROUP), nullptr);
    EXPECT_EQ(next->FindBucketForKey(ClientABTestSystem::AB_TEST_GROUP)->GetBucketKey(),
              BNCore::BucketClientAB::BUCKET_KEY);
}

TEST_F(ClientAB, TheListComesFromTheServerInterfacesAsset) {
    // The type has to be registered before the load, because the asset's JSON names it by text.
    engine::TypeRegistry::Register<ClientABTestScriptable>();
    WriteAsset("Resources/Configs/ABTests.asset.json", R"({"type": "ClientABTestScriptable", "fields": {
        "clientABTests": [{"vantorID": "sample_test", "groups": [{"clientID": "control", "weight": 1},
                                                                 {"clientID": "variant", "weight": 1}]}]}})");
    auto* hook = engine::GameObject::Create("Server")->AddComponent<BNCore::ServerInterface>();
    ClientABTestSystem system;
    // The component carries no asset yet, so the system ends up without a list and AssignGroups
    // returns nothing instead of an empty table.
    system.Initialise(hook);
    EXPECT_EQ(system.GetClientAB(), nullptr);
    EXPECT_EQ(system.AssignGroups(), std::nullopt) << "no list: nothing to assign";

    const auto asset = engine::Resources::Load<ClientABTestScriptable>("Configs/ABTests");
    ASSERT_TRUE(asset);
    system.Initialise(asset);
    const std::optional<BNServer::JsonTable> assigned = system.AssignGroups();
    ASSERT_TRUE(assigned);
    const std::string letter = assigned->Find("sample_test")->AsString();
    // No random function is set on this system, so either letter is valid; the check below only
    // demands that the saved id belongs to the reported letter.
    EXPECT_TRUE(letter == "A" || letter == "B") << letter;
    EXPECT_EQ(Saved("sample_test"), letter == "A" ? "control" : "variant");
}

}  // namespace
