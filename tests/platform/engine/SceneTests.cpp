/*
 * Tests scene loading, unloading and switching through SceneManager with small JSON scenes written
 * as assets by each test. The probe behaviours append their callbacks to the shared s_trace, so
 * comparing that list checks which objects woke and in what order. Loads requested between frames
 * act at once, while those requested during a frame or a load, and the asynchronous ones, complete
 * at the end of a frame. Many tests therefore compare the state before and after a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;

namespace {

// Global because the behaviours are created by the scene loader and cannot be handed a pointer to
// a test's local. SetUp empties it, and tests clear it again before the part they want to check.
std::vector<std::string> s_trace;

// Records its lifecycle as "<object>:<callback>".
class SceneProbe : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SceneProbe>& t) { t.Field("m_note", &SceneProbe::m_note); }
    std::string m_note;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    void Note(const char* callback) { s_trace.push_back(GetName() + ":" + callback); }
};

// Requests a scene load from Awake or from its first Update.
class SceneSwitcher : public engine::Behaviour {
public:
    // These names are the keys that the scene files use under "fields".
    static void Reflect(engine::TypeInfo<SceneSwitcher>& t) {
        t.Field("m_onAwake", &SceneSwitcher::m_onAwake).Field("m_onUpdate", &SceneSwitcher::m_onUpdate);
    }
    std::string m_onAwake;
    std::string m_onUpdate;

protected:
    void Awake() override {
        // An empty name means no request, so one class serves both the Awake and the Update case.
        if (!m_onAwake.empty()) SceneManager::LoadScene(m_onAwake);
    }
    void Update() override {
        if (m_onUpdate.empty()) return;
        SceneManager::LoadScene(m_onUpdate);
        // Without this, each further Update would ask for the same load again.
        m_onUpdate.clear();
    }
    // Notes which scene is active late in the frame, which shows whether a load requested in
    // Update took effect too early.
    void LateUpdate() override { s_trace.push_back("late:" + SceneManager::GetActiveScene().GetName()); }
};

// Makes a new object while being destroyed.
class SceneLeaver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SceneLeaver>&) {}

protected:
    // Creates an object while its own scene is being torn down, the moment when the new object
    // could end up tied to a scene that is going away.
    void OnDestroy() override { GameObject::Create("Phoenix"); }
};

class SceneTest : public TestWorld {
protected:
    void SetUp() override {
        // Scene files name their components by type, so these classes must be registered before a
        // test loads one.
        engine::TypeRegistry::Register<SceneProbe>();
        engine::TypeRegistry::Register<SceneSwitcher>();
        engine::TypeRegistry::Register<SceneLeaver>();
        s_trace.clear();
    }
    // Takes the objects as ready JSON, separated by commas, and adds the wrapper and path under
    // which LoadScene finds the scene by its bare name.
    void WriteScene(const std::string& name, const std::string& objects) {
        WriteAsset("Scenes/" + name + ".scene.json", "{\"objects\": [" + objects + "]}");
    }
    // Every live object outside the templates sits in an open scene.
    void ExpectEveryObjectInAScene(const std::string& name) {
        GameObject* object = World().FindGameObject(name);
        // Finding no object passes as well: the object may have been destroyed with its scene, but
        // if it lives, its scene must be open.
        if (object) {
            EXPECT_TRUE(Scene(object->GetSceneHandle()).IsValid()) << name << " is in no open scene";
        }
    }
};

constexpr const char* PROBE = R"({"type": "SceneProbe"})";

// The extra text goes in after the components and must bring its own leading comma, as in ,
// "active": false. Nested calls build children the same way.
std::string Object(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [)" + PROBE + "]" + extra + "}";
}

// A2 is inactive, so neither it nor its child A2a appears at load, even though A2a itself is not
// switched off. Each object gets Awake and OnEnable together before the next one is touched.
TEST_F(SceneTest, LoadWakesActiveObjectsInFileOrderParentsFirstThenRaisesSceneLoaded) {
    WriteScene(
        "Order",
        Object("A", R"(, "children": [)" + Object("A1") + "," +
                        Object("A2", R"(, "active": false, "children": [)" + Object("A2a") + "]") + "]") +
            "," + Object("B"));
    std::vector<std::string> loaded;
    auto subscription = SceneManager::sceneLoaded().Subscribe([&](Scene scene, LoadSceneMode mode) {
        s_trace.push_back("loaded:" + scene.GetName());
        EXPECT_EQ(mode, LoadSceneMode::Single);
    });

    ASSERT_TRUE(SceneManager::LoadScene("Order"));
    EXPECT_EQ(s_trace, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A1:Awake", "A1:OnEnable",
                                                 "B:Awake", "B:OnEnable", "loaded:Order"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Order");

    s_trace.clear();
    // Start is left to the first frame after the load, so it is missing from the trace above.
    Step();
    EXPECT_EQ(s_trace, (std::vector<std::string>{"A:Start", "A1:Start", "B:Start"}));

    s_trace.clear();
    // Activation wakes the whole subtree before SetActive returns, with no Step in between, and
    // again parent first.
    World().FindGameObject("A2")->SetActive(true);
    EXPECT_EQ(s_trace, (std::vector<std::string>{"A2:Awake", "A2:OnEnable", "A2a:Awake", "A2a:OnEnable"}));
}

TEST_F(SceneTest, SingleLoadResetsLevelTimeAndReloadReplacesTheObjects) {
    WriteScene("Level", Object("Thing"));
    int loads = 0;
    auto subscription = SceneManager::sceneLoaded().Subscribe([&](Scene, LoadSceneMode) { ++loads; });
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // Three frames of 0.5 s make 1.5 s of level time.
    Step(3, 0.5);
    EXPECT_DOUBLE_EQ(engine::Time::timeSinceLevelLoad(), 1.5);
    // A Ref turns false once its object is destroyed, whereas a plain pointer could not show that.
    const Ref<GameObject> first = World().FindGameObject("Thing");

    s_trace.clear();
    ASSERT_TRUE(SceneManager::ReloadActiveScene());
    // The reload ran between frames, so the old object is already gone and its replacement awake
    // without a Step.
    EXPECT_FALSE(first);
    GameObject* second = World().FindGameObject("Thing");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Thing:Awake", "Thing:OnEnable"}));
    EXPECT_EQ(loads, 2);
    EXPECT_DOUBLE_EQ(engine::Time::timeSinceLevelLoad(), 0.0);
    // Only the level clock starts again from zero; the overall time keeps its 1.5 s.
    EXPECT_DOUBLE_EQ(engine::Time::time(), 1.5);
    Step(1, 0.25);
    EXPECT_DOUBLE_EQ(engine::Time::timeSinceLevelLoad(), 0.25);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, LoadRequestedDuringAFrameRunsAfterTheFrame) {
    WriteScene("Here", R"({"name": "Switch", "components": [{"type": "SceneSwitcher",
                                                             "fields": {"m_onUpdate": "There"}}]})");
    WriteScene("There", Object("Arrived"));
    ASSERT_TRUE(SceneManager::LoadScene("Here"));
    // One frame is enough: the request waits for LateUpdate, then the new scene loads and its
    // objects wake within the same Step.
    Step();
    // The request came from Update; LateUpdate of the same frame still ran in the old scene.
    EXPECT_EQ(s_trace, (std::vector<std::string>{"late:Here", "Arrived:Awake", "Arrived:OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "There");
}

// The first scene asks for the second while its own objects are still waking. The request has to
// be put off, or Sibling would be lost before it woke and Chain1 would not be announced.
TEST_F(SceneTest, LoadRequestedFromAwakeOfALoadingSceneWaitsForTheNextFrameEnd) {
    WriteScene("Chain1", R"({"name": "Starter", "components": [{"type": "SceneSwitcher",
                                                               "fields": {"m_onAwake": "Chain2"}}]},)" +
                             Object("Sibling"));
    WriteScene("Chain2", Object("Arrived"));
    std::vector<std::string> loaded;
    auto subscription = SceneManager::sceneLoaded().Subscribe(
        [&](Scene scene, LoadSceneMode) { loaded.push_back(scene.GetName()); });

    ASSERT_TRUE(SceneManager::LoadScene("Chain1"));
    // The first load finishes whole: its later objects wake and it is announced.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Chain1");
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Sibling:Awake", "Sibling:OnEnable"}));
    EXPECT_EQ(loaded, std::vector<std::string>{"Chain1"});

    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Chain2");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Chain1", "Chain2"}));
    // The second load was a single one, so it took Chain1's objects with it.
    EXPECT_EQ(World().FindGameObject("Sibling"), nullptr);
}

// Follows one asynchronous load through its held and released states, and checks which objects of
// the old scene survive the switch.
TEST_F(SceneTest, AsyncSingleLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    WriteScene("First", Object("Plain") + "," + Object("Keeper") + "," +
                            Object("Holder", R"(, "children": [)" + Object("Kid") + "]"));
    WriteScene("Second", Object("Newcomer"));
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    const Ref<GameObject> plain = World().FindGameObject("Plain");
    const Ref<GameObject> keeper = World().FindGameObject("Keeper");
    const Ref<GameObject> holder = World().FindGameObject("Holder");
    const Ref<GameObject> kid = World().FindGameObject("Kid");
    engine::Object::DontDestroyOnLoad(keeper.Get());
    engine::Object::DontDestroyOnLoad(kid.Get());  // a child: its root becomes persistent
    EXPECT_EQ(kid->GetTransform()->GetParent(), holder->GetTransform());

    auto operation = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    // Set before the first frame, so the operation has no chance to activate on its own.
    operation->SetAllowSceneActivation(false);
    EXPECT_FALSE(operation->IsDone());
    // Several frames show that the hold is stable: progress stays at 0.9 and the old scene remains
    // in place.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
        EXPECT_FALSE(operation->IsDone());
    }
    EXPECT_EQ(World().FindGameObject("Newcomer"), nullptr);
    EXPECT_TRUE(plain);

    s_trace.clear();
    operation->SetAllowSceneActivation(true);
    EXPECT_FALSE(operation->IsDone());  // activation waits for the end of a frame
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Newcomer:Awake", "Newcomer:OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Second");
    EXPECT_FALSE(plain);
    EXPECT_TRUE(keeper);
    // Holder was not marked itself; it survives because marking Kid covers the root above it, and
    // so the parent link stays intact.
    EXPECT_TRUE(holder);
    EXPECT_TRUE(kid);
    EXPECT_EQ(kid->GetTransform()->GetParent(), holder->GetTransform());

    s_trace.clear();
    // The survivors had their Start in earlier frames and must not get it a second time, so only
    // the newcomer appears.
    Step();
    EXPECT_EQ(s_trace, std::vector<std::string>{"Newcomer:Start"});
}

// Three copies of one scene share a name, so unloading by name has to choose. A copy already on
// its way out is passed over.
TEST_F(SceneTest, UnloadByNameTakesTheEarliestCopyNotAlreadyUnloading) {
    WriteScene("Room", Object("Thing"));
    ASSERT_TRUE(SceneManager::LoadScene("Room"));
    ASSERT_TRUE(SceneManager::LoadScene("Room", LoadSceneMode::Additive));
    ASSERT_TRUE(SceneManager::LoadScene("Room", LoadSceneMode::Additive));
    ASSERT_EQ(SceneManager::sceneCount(), 3);
    std::vector<Ref<GameObject>> things;
    // Remembers the one root object of each copy in index order, so that the copies can be told
    // apart later.
    for (int i = 0; i < 3; ++i) {
        const auto roots = SceneManager::GetSceneAt(i).GetRootGameObjects();
        ASSERT_EQ(roots.size(), 1u);
        things.emplace_back(roots.front());
    }
    EXPECT_NE(things[0].Get(), things[1].Get());

    auto first = SceneManager::UnloadSceneAsync("Room");
    // Requested before the first unload has completed, so it must pick the second copy rather than
    // the first again.
    auto second = SceneManager::UnloadSceneAsync("Room");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->IsDone());
    EXPECT_TRUE(things[0]);  // unloads complete at the end of a frame
    Step();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(things[0]);
    EXPECT_FALSE(things[1]);
    EXPECT_TRUE(things[2]);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The scene loaded first has gone, and the surviving copy is now the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects(), std::vector<GameObject*>{things[2].Get()});

    // With the last scene gone, new objects still land in an open scene.
    ASSERT_NE(SceneManager::UnloadSceneAsync("Room"), nullptr);
    Step();
    EXPECT_FALSE(things[2]);
    // No copy is left, so there is nothing to unload and no operation is returned.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Room"), nullptr);
    GameObject* late = GameObject::Create("Late");
    EXPECT_TRUE(Scene(late->GetSceneHandle()).IsValid());
    const auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    EXPECT_EQ(roots, std::vector<GameObject*>{late});
}

TEST_F(SceneTest, ObjectsMadeWhileASceneIsDestroyedDoNotOutliveItInLimbo) {
    WriteScene("Old", R"({"name": "Leaver", "components": [{"type": "SceneLeaver"}]})");
    WriteScene("New", Object("Fresh"));
    ASSERT_TRUE(SceneManager::LoadScene("Old"));
    // A single load destroys the old scene, and Leaver creates Phoenix in the middle of that.
    ASSERT_TRUE(SceneManager::LoadScene("New"));
    ExpectEveryObjectInAScene("Phoenix");

    // The same situation by the other route: an additive scene that is unloaded at the end of a
    // frame.
    ASSERT_TRUE(SceneManager::LoadScene("Old", LoadSceneMode::Additive));
    ASSERT_NE(SceneManager::UnloadSceneAsync("Old"), nullptr);
    Step();
    ExpectEveryObjectInAScene("Phoenix");
}

TEST_F(SceneTest, MissingSceneIsRefusedAndKeepsTheCurrentOne) {
    WriteScene("Real", Object("Thing"));
    ASSERT_TRUE(SceneManager::LoadScene("Real"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // Taken as a path from the Scenes folder, this would lead to an existing file, yet it is
    // refused because it is not a plain scene name.
    EXPECT_EQ(SceneManager::LoadSceneAsync("../Scenes/Real"), nullptr);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Nowhere"));
    // A refused load must fail before anything of the current scene is torn down.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Real");
    EXPECT_NE(World().FindGameObject("Thing"), nullptr);
}

}  // namespace
