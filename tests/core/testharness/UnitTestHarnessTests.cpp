/*
 * Checks that the harness runs registered tests in order, waits for each to finish and saves the
 * results as JSON. SampleTests are registered with the process and log their names; a Recorder on
 * every node turns Success or Failure into a result and, if told to, a finish. The routine runs as
 * a coroutine, so the test steps frames and reads the log. The second test builds a manager from
 * its own registrations instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonSerializer.h"
#include "core/testharness/BNUnitTestNodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "tests/support/TestWorld.h"

using namespace BNCore::UnitTest;

namespace {

// The tests are static functions with no way to the fixture, so they log through this pointer. It
// is null outside a running fixture, and then nothing is logged.
std::vector<std::string>* s_ran = nullptr;

struct SampleTests {
    static void Run(const char* name, BNUnitTestCallback& callback) {
        if (s_ran) s_ran->push_back(name);
        callback.Success();
    }
    static void B(BNUnitTestCallback& c) { Run("b/0", c); }
    static void A2(BNUnitTestCallback& c) { Run("a/2", c); }
    static void A1(BNUnitTestCallback& c) { Run("a/1", c); }
};

}  // namespace

// Registered with the process registry, as tools' tests are.
BN_UNIT_TEST(SampleTests, B, UnitTestType::EDIT_MODE, "b", "B", 0);
// b comes first and A2 before A1, so registration order alone could not give the expected a/1,
// a/2, b/0.
BN_UNIT_TEST(SampleTests, A2, UnitTestType::EDIT_MODE, "a", "A2", 2);
BN_UNIT_TEST(SampleTests, A1, UnitTestType::EDIT_MODE, "a", "A1", 1);

namespace {

class Host : public engine::Behaviour {};

// A tool's delegate: records the result on the node and marks it finished (or not, to hold).
class Recorder : public BNUnitTestCallback::IDelegate {
public:
    // The node owns its callback, which owns this delegate: the delegate only points back.
    Recorder(BNUnitTestNodeInfo* node, bool finish) : m_node(node), m_finish(finish) {}
    void OnSuccess(const std::string& name, const std::string& path, int line) override {
        callerName = name;
        callerPath = path;
        callerLine = line;
        // The result is recorded before the finish, since the finish lets the routine move on.
        m_node->OutputCallback(true);
        if (m_finish) m_node->OnFinishedCallback(true);
    }
    void OnFailure(const std::string&, const std::string&, int) override {
        m_node->OutputCallback(false);
        // True here as well: the argument says that the test is over, not that it passed.
        if (m_finish) m_node->OnFinishedCallback(true);
    }
    std::string callerName, callerPath;
    int callerLine = 0;

private:
    BNUnitTestNodeInfo* m_node;
    bool m_finish;
};

class UnitTestHarnessTest : public TestWorld {
protected:
    UnitTestHarnessTest() { s_ran = &m_ran; }
    // Runs before m_ran is destroyed, so the pointer never outlives its vector.
    ~UnitTestHarnessTest() override { s_ran = nullptr; }
    std::vector<std::string> m_ran;
};

// Uses the process registry, so another EDIT_MODE group registered in the same program would break
// the count of two groups.
TEST_F(UnitTestHarnessTest, GroupsRunInNameOrderAndTestsByPriorityEachWaitingForItsFinish) {
    BNUnitTestNodeManager manager;  // the process registry
    ASSERT_TRUE(manager.NodeInfoGroupEDIT());
    EXPECT_FALSE(manager.NodeInfoGroupPLAY());
    const NodeGroups& groups = *manager.NodeInfoGroupEDIT();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, "a");
    EXPECT_EQ(groups[0].second[0]->ClassName(), "SampleTests");
    EXPECT_EQ(groups[0].second[0]->MethodName(), "A1");

    // The second test never says it finished: the routine holds there.
    std::vector<std::shared_ptr<Recorder>> recorders;
    for (const auto& group : groups)
        for (const auto& node : group.second) {
            // Nodes are visited in run order, so recorders[0] belongs to A1.
            recorders.push_back(std::make_shared<Recorder>(node.get(), node->TestName() != "A2"));
            node->Callback().Initialise(recorders.back());
        }
    auto* host = engine::GameObject::Create("Tool")->AddComponent<Host>();
    host->StartCoroutine(manager.RunAllMethodsEdit());
    Step(10);
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a/1", "a/2"}));
    EXPECT_NE(recorders[0]->callerPath.find("UnitTestHarnessTests.cpp"), std::string::npos);
    EXPECT_GT(recorders[0]->callerLine, 0);
    // Finishes A2 by hand, which releases the routine for group b.
    groups[0].second[1]->OnFinishedCallback(true);
    Step(2);
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a/1", "a/2", "b/0"}));

    // Rows are written in run order, and the mode name passed here ends the file name.
    BNUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT(), UnitTestTypeName(UnitTestType::EDIT_MODE),
                                      DataDir());
    const std::string file = DataDir() + "/BNTools/tmp/BrenloUnitTestResults_EDIT_MODE.json";
    std::optional<std::string> text = engine::Files::ReadAllText(file);
    ASSERT_TRUE(text);
    std::optional<BNCore::JsonValue> tree = BNCore::JsonSerializer::JsonDecode(*text);
    ASSERT_TRUE(tree && tree->IsObject());
    const BNCore::JsonValue* rows = tree->AsObject().Find("UnitTestInfo");
    ASSERT_TRUE(rows && rows->IsArray());
    ASSERT_EQ(rows->AsArray().size(), 3u);
    const auto& first = rows->AsArray()[0].AsObject();
    EXPECT_EQ(first.Find("GroupName")->AsString(), "a");
    EXPECT_EQ(first.Find("TestName")->AsString(), "A1");
    EXPECT_EQ(first.Find("Priority")->ToInt64(), 1);
    // The value that the Recorder passed to OutputCallback.
    EXPECT_EQ(*first.Find("Result")->TryGet<bool>(), true);
}

TEST_F(UnitTestHarnessTest, OnlyPlayModeTestsGiveNoEditMapAndAnAbsentMapWritesNothing) {
    // The given list takes the place of the process registry, whose three EDIT_MODE tests would
    // otherwise give an edit map.
    const std::vector<BNUnitTestRegistration> registrations = {
        {"T", "P", BNUnitTestAttribute(UnitTestType::PLAY_MODE, "g", "P", 0), [](BNUnitTestCallback&) {}}};
    BNUnitTestNodeManager manager(registrations);
    EXPECT_FALSE(manager.NodeInfoGroupEDIT());
    ASSERT_TRUE(manager.NodeInfoGroupPLAY());
    BNUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT(), "EDIT_MODE", DataDir());
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "/BNTools"));
    BNUnitTestCallback lonely;
    lonely.Success();  // no delegate: nothing happens
}

}  // namespace
