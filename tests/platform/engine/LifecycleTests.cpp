// The object model's lifecycle and the frame order, seen through recording components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

namespace {

// One list shared by all recorders, so the order of entries is the order of callbacks across
// objects. It outlives a single test, which is why the fixture clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records every callback as "<label>.<callback>".
class Recorder : public Behaviour {
public:
    // Read each time a callback is noted, so a label set late shows up only in the entries that
    // follow.
    std::string label = "r";
    // Optional hooks, run after the callback has been noted. What a hook causes therefore appears
    // behind the entry of the callback that caused it.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;

protected:
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The entry tells whether the quitting flag was already set while the callback ran, which a
    // check after the shutdown could not show.
    void OnApplicationQuit() override { Note(engine::Application::IsQuitting() ? "Quit(quitting)" : "Quit"); }
};

// Ordered before everything else by its execution order.
class EarlyRecorder : public Recorder {
public:
    // A lower number runs earlier. Plain Recorder sets none and comes after this type, even when
    // its object was created first.
    static void Reflect(engine::TypeInfo<EarlyRecorder>& t) { t.ExecutionOrder(-100); }
};

// Removes itself in Awake, then reads its own fields.
class SelfRemover : public Behaviour {
public:
    int value = 7;
    // Starts at a value other than 7, so reading 7 later proves that the copy after
    // DestroyImmediate took place.
    int readBack = 0;
    int laterCallbacks = 0;

protected:
    void Awake() override {
        DestroyImmediate(this);
        readBack = value;  // memory must still be there
    }
    void OnEnable() override { ++laterCallbacks; }
    void Start() override { ++laterCallbacks; }
    void Update() override { ++laterCallbacks; }
};

// Hears the application events and its object's children changing.
class AppListener : public Behaviour {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnTransformChildrenChanged() override { heard.push_back("children"); }
};

class MessageTarget : public Behaviour {
public:
    static void Reflect(engine::TypeInfo<MessageTarget>& t) {
        // The registered name differs from the C++ name, and messages have to use the registered
        // one.
        t.Method("_OnAnswer", &MessageTarget::OnAnswer);
    }
    void OnAnswer(std::string text) { answers.push_back(text); }
    std::vector<std::string> answers;
};

// Has no engine base class, so finding it through GetComponent or holding it in a Ref has to work
// from the component's real type.
struct Interface {
    virtual ~Interface() = default;
    virtual int Value() const = 0;
};
class Implementer : public Behaviour, public Interface {
public:
    int Value() const override { return 42; }
};

class LifecycleTest : public TestWorld {
protected:
    LifecycleTest() { Journal().clear(); }
    template <class T = Recorder>
    T* Make(const std::string& label, GameObject* object = nullptr) {
        if (!object) object = GameObject::Create(label);
        // On an active object Awake and OnEnable run inside this call, before the label is set,
        // and are noted as "r.". On an inactive object they wait, and then carry the given label.
        T* r = object->AddComponent<T>();
        r->label = label;
        return r;
    }
    // One frame of exactly one fixed step.
    void Frame(int frames = 1) { Step(frames, 0.02); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping empties the shared list, so each Take returns just what happened since the
        // previous one.
        out.swap(Journal());
        return out;
    }
};

TEST_F(LifecycleTest, AddComponentWakesInsideTheCallAndFrameRunsInOrder) {
    Recorder* r = Make("a");
    // Awake and OnEnable ran inside AddComponent (label set afterwards, so they read the default).
    EXPECT_THAT(Take(), ElementsAre("r.Awake", "r.OnEnable"));
    Step(1, 0.02);  // exactly one fixed step
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    // Time short of a full step is carried over: this 0.01 and the 0.03 of the next frame make
    // 0.04, which is two steps of 0.02.
    Step(1, 0.01);  // no fixed step this frame
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
    Step(1, 0.03);  // the accumulator reaches two steps
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    (void)r;
}

TEST_F(LifecycleTest, FixedStepsAreCappedAndStopAtTimeScaleZero) {
    Make("a");
    Step();
    Take();
    // 1.0 / 0.02 gives the 50. The 42 steps over the cap do not turn up in the frames below
    // either.
    Step(1, 1.0);  // 50 steps owed, at most 8 run
    auto journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 8);
    // Scale zero stops the fixed steps but not the frames: Update still runs three times, with a
    // scaled delta of 0 and an unscaled one of 0.05.
    engine::Time::SetTimeScale(0.0f);
    Step(3, 0.05);
    journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 3);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.05f);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    Make("a", object);
    EXPECT_TRUE(Take().empty());
    // Frames alone wake nothing: an inactive object gets neither Awake nor Start, however many
    // pass.
    Frame(2);
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    // Switching off and on before the first frame must neither lose nor double the pending Start,
    // which comes once in the frame below.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));  // Awake only once
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsBeforeItsFirstUpdateNextFrame) {
    Recorder* a = Make("a");
    Frame();
    Take();
    bool made = false;
    // The hook runs in each frame, so the flag keeps it from making another "b" in the second one.
    a->onUpdate = [&](Recorder&) {
        if (made) return;
        made = true;
        Make("b");
    };
    // "b" wakes inside Make but has no LateUpdate in this frame: it joins the frame callbacks only
    // after its Start, at the beginning of the next frame.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "a.Update", "r.Awake", "r.OnEnable", "a.LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                    "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, AnObjectMadeAndRemovedBetweenStartPointsNeverStarts) {
    Recorder* a = Make("a");
    Make<EarlyRecorder>("early");  // two types, so the next start point sorts its entries
    Frame();
    bool made = false;
    a->onUpdate = [&](Recorder&) {
        if (made) return;
        made = true;
        // Waits for the next start point; its memory goes in this frame's destroy step.
        engine::Object::DestroyImmediate(Make("b")->GetGameObject());
        Make<EarlyRecorder>("c");
    };
    // The first frame runs the hook, the second reaches the next start point. There "b" is already
    // destroyed and must be passed over, while "c", queued after it, still starts.
    Frame(2);
    const auto journal = Take();
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "b.Start"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "c.Start"), journal.end());
}

TEST_F(LifecycleTest, ExecutionOrderAcrossTypesThenCreationOrder) {
    Make("first");
    Make<EarlyRecorder>("early");
    Make("second");
    Take();
    // With 0.01 no fixed step falls due, which keeps the list short. Each phase finishes for all
    // three objects before the next begins, and "first" and "second" keep their creation order
    // within it.
    Step(1, 0.01);
    EXPECT_THAT(Take(),
                ElementsAre("early.Start", "first.Start", "second.Start", "early.Update", "first.Update",
                            "second.Update", "early.LateUpdate", "first.LateUpdate", "second.LateUpdate"));
}

TEST_F(LifecycleTest, DisablingStopsCallbacksWithoutDestroying) {
    Recorder* a = Make("a");
    Step(1, 0.01);
    Take();
    a->SetEnabled(false);
    // The carried time reaches 0.02 in this frame, so a fixed step falls due while the component
    // is disabled; that is why no FixedUpdate is noted. Enabling it again repeats OnEnable but not
    // Start.
    Step(1, 0.01);
    a->SetEnabled(true);
    Step(1, 0.01);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheDestroyStepAndRefsThenReadNone) {
    Recorder* a = Make("a");
    Ref<Recorder> ref(a);
    Ref<GameObject> objectRef(a->GetGameObject());
    Frame();
    Take();
    a->onUpdate = [](Recorder& self) { engine::Object::Destroy(self.GetGameObject()); };
    Frame();
    // Still live through LateUpdate of the frame it was asked in, gone after the destroy step.
    EXPECT_THAT(Take(),
                ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    // From here on the raw pointer a must not be used. The refs notice the removal by themselves:
    // they test false and Get returns null.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.Get(), nullptr);
    Step(1, 0.01);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForScaledTime) {
    Recorder* a = Make("a");
    GameObject* object = a->GetGameObject();
    Ref<Recorder> ref(a);
    engine::Object::Destroy(a, 0.1f);
    // Five frames make 0.05, short of the 0.1 delay. Six more make 0.11, past it by a full frame,
    // so rounding at exactly 0.1 cannot decide the result.
    Step(5, 0.01);
    EXPECT_TRUE(ref);
    Step(6, 0.01);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object->IsAlive());  // only the component went
}

TEST_F(LifecycleTest, DestroyImmediateDetachesAtOnce) {
    Recorder* a = Make("a");
    GameObject* child = GameObject::Create("child", a->GetTransform());
    Recorder* c = Make("c", child);
    Ref<Recorder> ref(a);
    Ref<Recorder> childRef(c);
    Take();
    // The whole subtree is disabled first, parent before child, and only then destroyed in the
    // same order, so no OnDestroy runs while a part of it is still enabled.
    engine::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(World().FindObjectOfType<Recorder>(), nullptr);
    // The frames that follow must not deliver the callbacks a second time.
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ComponentRemovingItselfInAwakeIsSafeAndGetsNothingMore) {
    GameObject* object = GameObject::Create("host");
    // AddComponent returns a pointer although the component is already destroyed. It can be read
    // until the next frame's destroy step, so all checks on it come before Step.
    SelfRemover* remover = object->AddComponent<SelfRemover>();
    // Between the call and the destroy step the memory is still there: read it.
    EXPECT_EQ(remover->readBack, 7);
    EXPECT_FALSE(remover->IsAlive());
    EXPECT_EQ(object->GetComponent<SelfRemover>(), nullptr);
    // Even OnEnable, which normally follows Awake within the same call, must be left out.
    EXPECT_EQ(remover->laterCallbacks, 0);
    Step(3);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(LifecycleTest, SiblingsOfAnObjectRemovedInAwakeGetNoAwake) {
    GameObject* object = GameObject::Create("a");
    // Inactive while the components are added, so that the hook is in place before the first Awake
    // runs.
    object->SetActive(false);
    Recorder* first = Make("first", object);
    Make("second", object);
    first->onAwake = [](Recorder& self) { engine::Object::DestroyImmediate(self.GetGameObject()); };
    object->SetActive(true);
    // "first" was never enabled and so gets OnDestroy without OnDisable. "second" never woke and
    // gets no callback at all, not even OnDestroy.
    EXPECT_THAT(Take(), ElementsAre("first.Awake", "first.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingOthersDuringUpdateSkipsThemThisPass) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Frame();
    Take();
    a->onUpdate = [b](Recorder&) { engine::Object::DestroyImmediate(b->GetGameObject()); };
    // Run just one frame with this hook: it keeps the raw pointer b, whose memory goes in the
    // destroy step. "b" had its FixedUpdate before the removal, and loses Update and LateUpdate.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable",
                                    "b.OnDestroy", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingDuringAnEventSendIsSafe) {
    engine::Event<int> hub;
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    std::vector<std::string> heard;
    auto first = hub.Subscribe(a->GetLifeToken(), [&](int) {
        heard.push_back("a");
        // Destroying b turns its life token dead at once, in the middle of the send, so the second
        // handler is skipped without having been unsubscribed.
        engine::Object::DestroyImmediate(b->GetGameObject());
    });
    auto second = hub.Subscribe(b->GetLifeToken(), [&](int) { heard.push_back("b"); });
    hub.Send(1);
    EXPECT_THAT(heard, ElementsAre("a"));  // the destroyed owner's handler is skipped
}

TEST_F(LifecycleTest, GetComponentFamilyMatchesDerivedTypesAndInterfaces) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    GameObject* hidden = GameObject::Create("hidden", child->GetTransform());
    Make<EarlyRecorder>("early", root);
    child->AddComponent<Implementer>();
    hidden->SetActive(false);
    Make("h", hidden);
    EXPECT_NE(root->GetComponent<Recorder>(), nullptr);  // derived type matches
    // GetComponent looks at the object itself; the Implementer sits on the child and is found by
    // the InChildren search below.
    EXPECT_EQ(root->GetComponent<Implementer>(), nullptr);
    ASSERT_NE(root->GetComponentInChildren<Interface>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Interface>()->Value(), 42);
    // The search upwards also works from an inactive object, and finds the same component that the
    // child itself reports.
    EXPECT_EQ(hidden->GetComponentInParent<Interface>(), child->GetComponent<Interface>());
    // The search includes the root: "early" counts, while "h" on the inactive object counts only
    // when true is passed, giving 2.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_NE(World().FindObjectOfType<Interface>(), nullptr);
    Ref<Interface> ref(child->GetComponent<Interface>());
    EXPECT_TRUE(ref);
    // Takes the subtree along, and with it the one Implementer, so both the ref and the world-wide
    // search come up empty.
    engine::Object::DestroyImmediate(child);
    EXPECT_FALSE(ref);
    EXPECT_EQ(World().FindObjectOfType<Interface>(), nullptr);
}

TEST_F(LifecycleTest, RefNeverRevivesAndNeverCrossesWorlds) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> ref(first);
    engine::Object::DestroyImmediate(first);
    // Runs the destroy step, so the slot can be free before the second object is made. A ref that
    // compared slots alone could then wrongly point at "second".
    Step();
    GameObject* second = GameObject::Create("second");  // may reuse the slot
    EXPECT_FALSE(ref);
    Ref<GameObject> secondRef(second);
    {
        // Becomes the current world for this block, and the fixture's world is current again
        // afterwards. The ref's object lives on throughout; only the lookup fails in between.
        engine::World other;
        EXPECT_FALSE(secondRef);  // the current world is now another one
    }
    EXPECT_TRUE(secondRef);
}

TEST_F(LifecycleTest, NamedMessagesReachTheNamedObjectBeforeTheFixedSteps) {
    GameObject* object = GameObject::Create("Bridge");
    auto* target = object->AddComponent<MessageTarget>();
    engine::TypeRegistry::Register<MessageTarget>();
    // Posting from another thread only queues the message. The join makes sure it is queued before
    // the checks, so an empty list means that it was held back, not that it was late.
    std::thread poster([&] { World().PostMessage("Bridge", "_OnAnswer", "yes"); });
    poster.join();
    // A missing object and a missing method each end in a warning, and neither keeps the valid
    // message from arriving.
    World().PostMessage("Nobody", "_OnAnswer", "lost");
    World().PostMessage("Bridge", "_Missing", "lost");
    EXPECT_TRUE(target->answers.empty());  // only on the main thread, in the frame
    Step();
    EXPECT_THAT(target->answers, ElementsAre("yes"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "no object named 'Nobody'"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "has no such method"));
}

TEST_F(LifecycleTest, EndOfRunQuitsThenSetsTheFlagThenDestroysAll) {
    Make("a");
    Make("b");
    Take();
    EXPECT_FALSE(engine::Application::IsQuitting());
    // Quit reaches all objects before the first is destroyed, and the plain "Quit" entries show
    // that the flag was still unset. Unlike a subtree, separate root objects are then disabled and
    // destroyed one after the other.
    World().Shutdown();
    EXPECT_THAT(Take(),
                ElementsAre("a.Quit", "b.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(World().Objects().LiveCount(), 0u);
}

TEST_F(LifecycleTest, PauseFocusAndChildrenChangedReachActiveBehaviours) {
    GameObject* object = GameObject::Create("canvas");
    auto* listener = object->AddComponent<AppListener>();
    GameObject* off = GameObject::Create("off");
    auto* asleep = off->AddComponent<AppListener>();
    // Switched off after its listener woke, so the silence comes from the object being inactive
    // and not from a component that never started.
    off->SetActive(false);
    World().SendApplicationPause(true);
    World().SendApplicationFocus(false);
    GameObject* child = GameObject::Create("child", object->GetTransform());
    // It is the only child and already first, yet the call still notifies. With the attaching
    // before and the removal after, that makes the three "children" entries.
    child->GetTransform()->SetAsFirstSibling();
    engine::Object::DestroyImmediate(child);
    EXPECT_THAT(listener->heard, ElementsAre("pause", "blur", "children", "children", "children"));
    EXPECT_TRUE(asleep->heard.empty());
}

TEST_F(LifecycleTest, CallbackExceptionsAreContainedAndLogged) {
    Recorder* a = Make("a");
    Make("b");
    // "a" was created first, so its Update throws before that of "b" is due; "b.Update" in the
    // journal shows that the pass went on.
    a->onUpdate = [](Recorder&) { throw engine::Error("boom"); };
    Step(1, 0.01);
    auto journal = Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
    // The log text names the callback, the component type, the object (named after the label by
    // Make) and the exception's message.
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Update of Recorder on 'a' failed: boom"));
}

TEST_F(LifecycleTest, DontDestroyOnLoadOnAChildMakesItsRootPersistent) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    engine::Object::DontDestroyOnLoad(child);
    // The child is not cut loose to be kept on its own: it stays under its parent, and the root is
    // what moves to the persistent scene.
    EXPECT_EQ(child->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_EQ(root->GetSceneHandle(), engine::SceneSystem::PERSISTENT_HANDLE);
}

}  // namespace
