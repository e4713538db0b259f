/*
 * Drives SceneHandler through loading, chaining and unloading scenarios built from small JSON
 * scenes that the fixture writes. A request is queued on a Caller, which runs it from its Update
 * during the next Step. Roots are placed in that same frame, while completion callbacks are
 * expected one frame later, so a test steps once to act and once more to see the callback. Where a
 * scenario begins depends on where the last one ended, so the order of the loads decides the
 * expected positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/scenario/ScenarioTypes.h"
#include "framework/scenario/SceneHandler.h"
#include "framework/scenario/SceneRoot.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

using namespace BNGameplay;
using engine::Vector3;

namespace {

// Runs game code in its Update, as the stage flow does.
class Caller : public engine::Behaviour {
public:
    void Update() override {
        // The function is moved out and m_next emptied before the call, so it runs once, and it
        // may queue another without destroying itself while it runs.
        if (m_next) std::exchange(m_next, {})();
    }
    std::function<void()> m_next;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ScenarioTest : public TestWorld {
protected:
    ScenarioTest() {
        // Registration comes before the loads, which create SceneRoot from its type name in the
        // JSON.
        RegisterScenarioTypes();
        WriteStage("Straight", "[0, 0, 0]", "[0, 0, 10]", "[0, 0, 1]");
        WriteStage("Turn", "[1, 0, 0]", "[0, 0, 4]", "[1, 0, 0]");
        WriteAsset("Scenes/Plain.scene.json", R"({"objects": [{"id": 1, "name": "Plain"}]})");
        m_handler = SceneHandler::Instance();
        // A new scenario starts this far beyond the previous end, hence the extra 2 on z in the
        // expected positions.
        m_handler->m_sceneStartOffset = {0, 0, 2};
        m_caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
        Step();
    }
    void WriteStage(const std::string& name, const std::string& start, const std::string& end,
                    const std::string& forward) {
        // The authored position (50, 0, 50) is far from the chain, so a root that was left
        // unplaced would fail the position checks.
        WriteAsset("Scenes/" + name + ".scene.json", R"({"objects": [{"id": 1, "name": ")" + name +
                                                         R"(", "transform": {"position": [50, 0, 50]},
                       "components": [{"type": "SceneRoot", "fields": {"m_startPosition": )" +
                                                         start + R"(, "m_endPosition": )" + end +
                                                         R"(, "m_endPointForward": )" + forward + "}}]}]}");
    }
    // Loads from an Update and steps that frame.
    void LoadInFrame(const std::string& key, std::vector<std::string> scenes, SceneHandler::Callback cb = {},
                     bool reset = false, bool keep = false) {
        m_caller->m_next = [=, this] { m_handler->LoadScenario(key, scenes, cb, reset, keep); };
        Step();
    }
    std::vector<Vector3> RootPositions(const std::string& key) {
        std::vector<Vector3> out;
        for (SceneRoot* root : m_handler->GetAllRootsForScenario(key))
            out.push_back(root->GetTransform()->GetPosition());
        return out;
    }

    SceneHandler* m_handler = nullptr;
    Caller* m_caller = nullptr;
};

TEST_F(ScenarioTest, RootsChainInLoadOrderAndTheNextScenarioStartsAtTheLastEndPlusTheOffset) {
    LoadInFrame("l0s0", {"Straight", "Turn"});
    // A root sits at its target point less its own start: (0, 0, 12) - (1, 0, 0) = (-1, 0, 12) for
    // Turn. Adding Turn's end (0, 0, 4) gives (-1, 0, 16), where the next scenario begins.
    const std::vector<Vector3> first = RootPositions("l0s0");
    ASSERT_EQ(first.size(), 2u);
    ExpectNear(first[0], {0, 0, 2});    // start point on the offset
    ExpectNear(first[1], {-1, 0, 12});  // start point (1,0,0) on the first root's end
    Step();
    LoadInFrame("l0s1", {"Straight"});
    ExpectNear(RootPositions("l0s1").at(0), {-1, 0, 18});  // last end (-1,0,16) + offset
    // The stored value is the point before the offset is added.
    ExpectNear(m_handler->LastScenarioStartlPosition(), {-1, 0, 16});
}

TEST_F(ScenarioTest, KeepSamePositionAndResetPlaceTheScenarioFromTheLastStartOrTheOrigin) {
    LoadInFrame("a", {"Straight"});
    Step();
    LoadInFrame("b", {"Straight"});  // begins at (0,0,12)
    Step();
    // With keep, c begins where b began, at (0, 0, 12) plus the offset, and not at b's end, (0, 0,
    // 24).
    LoadInFrame("c", {"Straight"}, {}, false, true);
    ExpectNear(RootPositions("c").at(0), {0, 0, 14});
    ExpectNear(m_handler->LastScenarioStartlPosition(), {0, 0, 12});
    Step();
    // With reset, the chain begins again from the origin: the offset (0, 0, 2) less Turn's start
    // (1, 0, 0) gives (-1, 0, 2).
    LoadInFrame("d", {"Turn"}, {}, true, false);
    ExpectNear(RootPositions("d").at(0), {-1, 0, 2});
    ExpectNear(m_handler->LastScenarioStartlPosition(), {0, 0, 0});
}

TEST_F(ScenarioTest, TheCallbackRunsOneFrameLaterAfterEveryRootRegistered) {
    m_handler->m_useOrientation = true;
    std::size_t rootsAtCallback = 0;
    int callbacks = 0;
    LoadInFrame("l0s0", {"Turn", "Straight"}, [&] {
        ++callbacks;
        rootsAtCallback = m_handler->GetAllRootsForScenario("l0s0").size();
    });
    EXPECT_EQ(callbacks, 0);
    ASSERT_EQ(m_handler->GetAllRootsForScenario("l0s0").size(), 2u);
    // The second root took the first one's end direction.
    ExpectNear(m_handler->GetAllRootsForScenario("l0s0")[1]->GetTransform()->GetForward(), {1, 0, 0});
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(rootsAtCallback, 2u);
    // This is Straight's end direction as authored, although its root now faces along x.
    ExpectNear(m_handler->OrientationForNextRoot(), {0, 0, 1});
    Step();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ScenarioTest, UnloadDestroysRootsAndUnloadsTheEarliestCopyOfEachScene) {
    LoadInFrame("l0s0", {"Straight"});
    Step();
    // Both keys load the same scene name, so unloading l0s0 has to choose between two loaded
    // copies of Straight.
    LoadInFrame("l0s1", {"Straight"});
    engine::Ref<SceneRoot> older = m_handler->GetAllRootsForScenario("l0s0").at(0);
    engine::Ref<SceneRoot> newer = m_handler->GetAllRootsForScenario("l0s1").at(0);
    // The handle tells the two copies apart, which their shared name cannot do.
    const int newerScene = newer->GetGameObject()->GetSceneHandle();
    const int scenes = engine::SceneManager::sceneCount();

    int callbacks = 0;
    m_caller->m_next = [&] { m_handler->UnloadScenario("l0s0", [&] { ++callbacks; }); };
    Step();
    // A Ref tests false once its object is destroyed, so it can still be asked after the unload,
    // when a raw pointer could not.
    EXPECT_FALSE(older);
    EXPECT_TRUE(newer);
    EXPECT_TRUE(engine::Scene(newerScene).IsLoaded());
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes - 1);
    EXPECT_FALSE(m_handler->IsScenarioLoaded("l0s0"));
    EXPECT_THROW(m_handler->GetAllRootsForScenario("l0s0"), engine::Error);
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ScenarioTest, AKeyWithoutRootsStillUnloadsItsScenesAndAnUnknownKeyOnlyCallsBack) {
    LoadInFrame("plain", {"Plain"});
    engine::Ref<engine::GameObject> plain = World().FindGameObject("Plain");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(m_handler->GetAllRootsForScenario("plain").empty());
    int callbacks = 0;
    m_caller->m_next = [&] {
        m_handler->UnloadScenario("plain");
        // An unknown key is no error here, unlike in GetAllRootsForScenario, and its callback
        // still runs.
        m_handler->UnloadScenario("never", [&] { ++callbacks; });
    };
    Step();
    EXPECT_FALSE(plain);
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_THROW(m_handler->RegisterRoot(nullptr), engine::Error);
}

TEST_F(ScenarioTest, UnloadAllForgetsEveryKeyAndCallsBackOnceNextFrame) {
    LoadInFrame("a", {"Straight"});
    Step();
    LoadInFrame("b", {"Plain", "Turn"});
    engine::Ref<engine::GameObject> plain = World().FindGameObject("Plain");
    int callbacks = 0;
    // Two scenarios with three scenes between them go at once, yet the callback must run a single
    // time.
    m_caller->m_next = [&] { m_handler->UnloadAll([&] { ++callbacks; }); };
    Step();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(m_handler->IsScenarioLoaded("a"));
    EXPECT_FALSE(m_handler->IsScenarioLoaded("b"));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Straight").IsValid(), false);
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);
}

// Derives from TestWorld directly, so the ScenarioTest constructor, which asks for
// SceneHandler::Instance(), does not run.
class LoneRootTest : public TestWorld {};

TEST_F(LoneRootTest, ARootOpenedWithoutAHandlerStaysWhereItWasAuthored) {
    RegisterScenarioTypes();
    WriteAsset("Scenes/Lone.scene.json",
               R"({"objects": [{"id": 1, "name": "Lone", "transform": {"position": [5, 0, 7]},
        "components": [{"type": "SceneRoot", "fields": {"m_startPosition": [1, 0, 0]}}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Lone", engine::LoadSceneMode::Additive));
    engine::GameObject* lone = World().FindGameObject("Lone");
    ASSERT_NE(lone, nullptr);
    // The start position (1, 0, 0) has no effect without a handler. The check after this one shows
    // that loading the root did not create one either.
    ExpectNear(lone->GetTransform()->GetPosition(), {5, 0, 7});
    EXPECT_FALSE(SceneHandler::Exist());
}

}  // namespace
