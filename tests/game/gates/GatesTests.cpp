/*
 * Tests pairs of sliding gates, the controller that opens and closes them, and the zombie counter,
 * zone text and padlock that belong to gates. Prefabs are written as JSON assets, then loaded and
 * instantiated, so references between parts are resolved from data. GatesTest registers the types
 * and writes two pair templates; GatesControllerTest builds on it with cameras and a controller
 * over three pairs, and notes area events in the order they arrive. The controller's trigger
 * handlers are called directly with colliders made for the test, so no physics contact is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "game/GameTypes.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/GameCamera.h"
#include "game/events/GameplayEvents.h"
#include "game/gates/Gate.h"
#include "game/gates/GatePadlock.h"
#include "game/gates/GateTypes.h"
#include "game/gates/GateZombieCounter.h"
#include "game/gates/GateZombieLevel.h"
#include "game/gates/Gates.h"
#include "game/gates/GatesController.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/WorldText.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VcamTypes.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using GameEnums::CameraType;

// A gate pair template: leaves authored 2 units either side of the centre along their local z,
// sliding in 0.5 s; and a controller over three such pairs.
class GatesTest : public TestWorld {
protected:
    GatesTest() {
        // A layer's number is its place in this list, so Player is 8 and World is 9. The pair
        // names the two layers that meet each other.
        WriteAsset("Physics/layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Player",
            "World"], "pairs": [["Player", "World"]]})");
        // The prefabs name their components by type string, so the types are registered before
        // anything is loaded.
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterVcamTypes();
        BNCore::RegisterBrenloTypes();
        BNGameplay::RegisterFrameworkTypes();
        BNGameplay::RegisterExtensionsTypes();
        RegisterGameTypes();
        RegisterGateTypes();
        WriteAsset("Resources/Tests/Gates.prefab.json", GatesTemplate("Gates", false));
        WriteAsset("Resources/Tests/OpenGates.prefab.json", GatesTemplate("OpenGates", true));
    }

    // Builds the prefab text for one pair. Object 1 carries the collider that bars the way and the
    // Gates component, whose two leaf fields point by id to the children 2 and 3. The raw strings
    // are cut only where the name and the open flag go in; the flag is written without quotes
    // because it is a JSON boolean.
    static std::string GatesTemplate(const std::string& name, bool startOpen) {
        return R"({"id": 1, "name": ")" + name + R"(", "layer": "World", "components": [
            {"type": "BoxCollider2D", "fields": {"m_size": [9, 1]}},
            {"type": "Gates", "fields": {"m_leftGate": {"ref": 2, "component": "Gate"},
                "m_rightGate": {"ref": 3, "component": "Gate"}, "m_startOpen": )" +
               (startOpen ? "true" : "false") + R"(}}],
            "children": [
                {"id": 2, "name": "Left", "transform": {"position": [0, 1, -2]},
                 "components": [{"type": "Gate", "fields": {"m_movementTimer": 0.5}}]},
                {"id": 3, "name": "Right", "transform": {"position": [0, 1, 2]},
                 "components": [{"type": "Gate", "fields": {"m_movementTimer": 0.5}}]}]})";
    }

    // Callers step a frame afterwards, because the pair applies m_startOpen when it starts and not
    // when it is instantiated.
    Gates* MakeGates(const std::string& name = "Tests/Gates") {
        return engine::Instantiate(engine::Resources::Load<Gates>(name));
    }
    // Child 0 is the left leaf and child 1 the right, following the order in the template. The
    // position is local, so it compares with the authored numbers wherever the pair stands.
    static engine::Vector3 Leaf(Gates* gates, int child) {
        return gates->GetTransform()->GetChild(child)->GetLocalPosition();
    }
    // An open pair lets bodies through by having its collider disabled, so the enabled flag tells
    // whether the way is barred.
    static bool Blocks(Gates* gates) { return gates->GetComponent<engine::Collider2D>()->IsEnabled(); }

    // A collider standing for a body on the named layer.
    engine::Collider2D* Body(const std::string& layer) {
        engine::GameObject* object = engine::GameObject::Create(layer + " body");
        // The name is looked up in the list written by the fixture, so it has to be Default,
        // Player or World.
        object->SetLayer(engine::Layers::NameToLayer(layer));
        return object->AddComponent<engine::BoxCollider2D>();
    }
};

TEST_F(GatesTest, OpeningSlidesTheLeavesNineUnitsApartAndFreesTheWayClosingBringsThemBack) {
    Gates* gates = MakeGates();
    Step();
    EXPECT_FALSE(gates->IsOpen());
    EXPECT_TRUE(Blocks(gates));

    // The open state and the collider change within the call, before any frame is stepped; only
    // the leaves take time.
    gates->OpenGate(false);
    EXPECT_TRUE(gates->IsOpen());
    EXPECT_FALSE(Blocks(gates));
    Step(40, 0.05);  // past the 0.5 s slide
    // Each leaf ends 9 units further out than it was authored: -2 - 9 = -11 on the left and 2 + 9
    // = 11 on the right. The other two axes keep their values.
    EXPECT_EQ(Leaf(gates, 0), engine::Vector3(0, 1, -11));
    EXPECT_EQ(Leaf(gates, 1), engine::Vector3(0, 1, 11));

    // With true the leaves are back in place when the call returns, so no frame is stepped before
    // the checks.
    gates->CloseGate(true);
    EXPECT_FALSE(gates->IsOpen());
    EXPECT_TRUE(Blocks(gates));
    EXPECT_EQ(Leaf(gates, 0), engine::Vector3(0, 1, -2));
    EXPECT_EQ(Leaf(gates, 1), engine::Vector3(0, 1, 2));

    gates->OpenGate(true);  // at once: only z moves
    EXPECT_EQ(Leaf(gates, 1), engine::Vector3(0, 1, 11));
    gates->CloseGate(false);
    Step(40, 0.05);
    EXPECT_EQ(Leaf(gates, 1), engine::Vector3(0, 1, 2));

    Gates* open = MakeGates("Tests/OpenGates");
    Step();  // open at once when it starts
    EXPECT_TRUE(open->IsOpen());
    EXPECT_EQ(Leaf(open, 0), engine::Vector3(0, 1, -11));
}

TEST_F(GatesTest, ACloseDuringTheOpeningSlideReturnsFromWhereTheLeafIs) {
    Gates* gates = MakeGates();
    Step();
    gates->OpenGate(false);
    // 5 x 0.05 = 0.25 s of a 0.5 s slide. The leaf is only required to be somewhere between 2 and
    // 11, so the test holds for an eased slide as well as an even one.
    Step(5, 0.05);  // halfway through the slide
    const float midway = Leaf(gates, 1).z;
    EXPECT_GT(midway, 2.0f);
    EXPECT_LT(midway, 11.0f);
    gates->CloseGate(false);
    Step(1, 0.05);
    // The leaf turned back at once, never reaching the open end.
    EXPECT_LT(Leaf(gates, 1).z, midway);
    // The resting place also shows that the opening slide was dropped; left running beside the
    // closing one, it would keep moving the leaf towards 11.
    Step(40, 0.05);
    EXPECT_EQ(Leaf(gates, 1), engine::Vector3(0, 1, 2));
}

// Surrounds a controller with what it works on: a main camera with a brain, one virtual camera for
// each of the two views, and the camp, end and base bottom pairs. Area events are written to
// m_events as short strings, so a test can compare both their content and their order.
class GatesControllerTest : public GatesTest {
protected:
    GatesControllerTest() {
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        main->AddComponent<engine::CameraBrain>()->SetDefaultBlendTime(0.1f);
        for (CameraType type : {CameraType::FOLLOW_CAMP, CameraType::FOLLOW_ENEMIES}) {
            engine::GameObject* object = engine::GameObject::Create("Camera");
            // The object stays inactive until m_cameraType is set, so GameCamera does not wake up
            // with its default type.
            object->SetActive(false);
            object->AddComponent<engine::VirtualCamera>();
            object->AddComponent<GameCamera>()->m_cameraType = type;
            object->SetActive(true);
        }
        // The controller finds its pairs by the ids 2, 3 and 4, which have to match the ids passed
        // to Pair below. The base bottom pair is the one that starts open.
        WriteAsset("Resources/Tests/Controller.prefab.json", R"({"id": 1, "name": "Controller",
            "components": [{"type": "GatesController", "fields": {
                "m_campGates": {"ref": 2, "component": "Gates"}, "m_endGates": {"ref": 3, "component": "Gates"},
                "m_baseBottomGates": {"ref": 4, "component": "Gates"}}}],
            "children": [)" + Pair(2, "Camp", false) + "," + Pair(3, "End", false) +
                                                                 "," + Pair(4, "BaseBottom", true) + "]}");
        m_controller = engine::Instantiate(engine::Resources::Load<GatesController>("Tests/Controller"));
        // This frame lets the controller and its pairs start, so the base bottom pair is already
        // open when a test body begins.
        Step();
        // Subscribing after that frame keeps anything sent during the start out of m_events.
        m_camp =
            GameplayEvents::CampArea.Subscribe([this](bool in) { m_events.push_back(Area("camp", in)); });
        m_enemy =
            GameplayEvents::EnemyArea.Subscribe([this](bool in) { m_events.push_back(Area("enemy", in)); });
    }
    // Leaf ids are derived from the pair's id so that they stay unique within the one prefab: pair
    // 2 gets 20 and 21, pair 3 gets 30 and 31. A repeated id would make the references ambiguous.
    // The leaves have no authored position here, as the controller tests look only at the open
    // state.
    static std::string Pair(int id, const std::string& name, bool startOpen) {
        const int left = id * 10;
        const int right = id * 10 + 1;
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "layer": "World",
            "components": [{"type": "BoxCollider2D", "fields": {"m_size": [9, 1]}},
                {"type": "Gates", "fields": {"m_leftGate": {"ref": )" +
               std::to_string(left) + R"(, "component": "Gate"}, "m_rightGate": {"ref": )" +
               std::to_string(right) + R"(, "component": "Gate"}, "m_startOpen": )" +
               (startOpen ? "true" : "false") + R"(}}],
            "children": [{"id": )" +
               std::to_string(left) + R"(, "name": "L", "components": [{"type": "Gate"}]},
                         {"id": )" +
               std::to_string(right) + R"(, "name": "R", "components": [{"type": "Gate"}]}]})";
    }
    // Entering the camp is noted as "camp+" and leaving it as "camp-".
    static std::string Area(const std::string& name, bool in) { return name + (in ? "+" : "-"); }
    static CameraType Current() { return CameraManager::Instance()->GetCurrentCamera(); }

    GatesController* m_controller = nullptr;
    std::vector<std::string> m_events;

private:
    // The handlers write to m_events through this. Members are destroyed in reverse order of
    // declaration, so both subscriptions go before the list does.
    engine::Subscription m_camp;
    engine::Subscription m_enemy;
};

TEST_F(GatesControllerTest, AreaTriggersTellWhereTheCarIsThenSwitchTheCameraOnlyForTheCar) {
    // A body on another layer and a null collider are both ignored; neither call sends an event.
    m_controller->EnemyAreaOnTriggerEnter(Body("World"));
    m_controller->CampAreaOnTriggerEnter(nullptr);
    EXPECT_TRUE(m_events.empty());

    // The camp event goes out before the enemy event in both directions. Driving out gives "camp-"
    // then "enemy+", but driving back gives "camp+" then "enemy-", so on the way back a listener
    // hears of the arrival before the departure. The list is not cleared in between, so the second
    // comparison holds all four.
    m_controller->EnemyAreaOnTriggerEnter(Body("Player"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"camp-", "enemy+"}));
    EXPECT_EQ(Current(), CameraType::FOLLOW_ENEMIES);
    m_controller->CampAreaOnTriggerEnter(Body("Player"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"camp-", "enemy+", "camp+", "enemy-"}));
    EXPECT_EQ(Current(), CameraType::FOLLOW_CAMP);
}

TEST_F(GatesControllerTest, CampGatesFollowTheCarAndEndGatesFollowTheStageFlow) {
    Gates* camp = m_controller->GetCampGates();
    Gates* end = m_controller->GetEndGates();
    m_controller->CampGatesOnTriggerEnter(Body("Default"));
    EXPECT_FALSE(camp->IsOpen());
    m_controller->CampGatesOnTriggerEnter(Body("Player"));
    EXPECT_TRUE(camp->IsOpen());
    // Another body leaving the trigger must not shut the gates on the car; they stay open until
    // the Player body leaves.
    m_controller->CampGatesOnTriggerExit(Body("World"));
    EXPECT_TRUE(camp->IsOpen());
    m_controller->CampGatesOnTriggerExit(Body("Player"));
    EXPECT_FALSE(camp->IsOpen());

    // The end gates are moved by direct calls and not by a trigger, so no body is involved.
    m_controller->OpenEndGates();
    EXPECT_TRUE(end->IsOpen());
    m_controller->CloseEndGates();
    EXPECT_FALSE(end->IsOpen());
}

TEST_F(GatesControllerTest, PlayStartingClosesOpenBaseBottomGatesUntilTheStageIsGone) {
    Gates* bottom = m_controller->GetBaseBottomGates();
    ASSERT_TRUE(bottom->IsOpen());
    GameplayEvents::SendGameStartedEvent();
    EXPECT_FALSE(bottom->IsOpen());

    // The pair is opened again and only the controller component is destroyed, so the gates
    // themselves live on. The second game start then has no controller to answer it, which shows
    // that its handler went with it.
    bottom->OpenGate(true);
    engine::Object::DestroyImmediate(m_controller);
    GameplayEvents::SendGameStartedEvent();
    EXPECT_TRUE(bottom->IsOpen());
}

TEST_F(GatesTest, TheCounterShowsWhatRemainsNeverBelowZeroAndTheZoneIsTheNextLevel) {
    // Counter and Off differ in m_active alone. Both texts begin as "?", so one that was never
    // written can be told from one that shows a number.
    WriteAsset("Resources/Tests/Texts.prefab.json", R"({"id": 1, "name": "Texts", "children": [
        {"id": 2, "name": "Counter", "components": [{"type": "WorldText", "fields": {"m_text": "?"}},
            {"type": "GateZombieCounter", "fields": {"m_text": {"ref": 2, "component": "WorldText"}}}]},
        {"id": 3, "name": "Off", "components": [{"type": "WorldText", "fields": {"m_text": "?"}},
            {"type": "GateZombieCounter", "fields": {"m_text": {"ref": 3, "component": "WorldText"}, "m_active": false}}]},
        {"id": 4, "name": "Zone", "components": [{"type": "WorldText"},
            {"type": "GateZombieLevel", "fields": {"m_text": {"ref": 4, "component": "WorldText"}}}]}]})");
    // No frame is stepped before the first event is sent, so the counter has to be listening as
    // soon as it is instantiated.
    engine::Transform* texts = engine::Instantiate(engine::Resources::Load<engine::Transform>("Tests/Texts"));
    auto text = [texts](int child) {
        return texts->GetChild(child)->GetGameObject()->GetComponent<engine::WorldText>()->GetText();
    };
    // A count below zero is shown as 0 and not with a minus sign.
    const std::vector<std::pair<int32_t, std::string>> cases = {{5, "5"}, {0, "0"}, {-3, "0"}};
    for (const auto& [remaining, shown] : cases) {
        GameplayEvents::SendNotifyRemainingZombiesEvent(remaining);
        EXPECT_EQ(text(0), shown) << remaining;
    }
    // The counter with m_active false kept its text through all three events.
    EXPECT_EQ(text(1), "?");
    Step();  // the zone text is set when it starts: level 0 without a progress manager
    EXPECT_EQ(text(2), "Zone 2");
    // Levels count from 0, while the text names the next level counted from 1, so the number shown
    // is the level plus 2: 0 gives 2 and 4 gives 6.
    EXPECT_EQ(GateZombieLevel::ZoneText(4), "Zone 6");
}

TEST_F(GatesTest, ThePadlockStartsLockedAndCallsBackOnceItsUnlockHasFinishedAndHidden) {
    // Body's scale differs by state: 1 while locked, growing to 1.5 during the unlock, 0 when
    // hidden. Unlock is the one clip not marked as looping, so it has an end that can be waited
    // for. The file lists no transitions, so a change of state has to be asked for by code.
    WriteAsset("Resources/Tests/Padlock.controller.json",
               R"({"layers": [{"name": "Base Layer", "default": "Locked",
        "states": [
            {"name": "Locked", "clip": {"length": 0.1, "loop": true, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}},
            {"name": "Unlock", "clip": {"length": 0.5, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]},
                    {"time": 0.5, "value": [1.5, 1.5, 1.5]}]}]}},
            {"name": "Hidden", "clip": {"length": 0.1, "loop": true, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}}]}]})");
    // The padlock refers to the helper and the helper to the animator, all three on object 1. The
    // helper's list holds the same state names as the controller file.
    WriteAsset("Resources/Tests/Padlock.prefab.json", R"({"id": 1, "name": "Padlock", "components": [
        {"type": "Animator", "fields": {"m_controller": {"asset": "Tests/Padlock"}}},
        {"type": "AnimatorHelper", "fields": {"m_animator": {"ref": 1, "component": "Animator"},
            "m_animStates": [{"animationName": "Locked"}, {"animationName": "Unlock"}, {"animationName": "Hidden"}]}},
        {"type": "GatePadlock", "fields": {"m_animatorHelper": {"ref": 1, "component": "AnimatorHelper"}}}],
        "children": [{"id": 2, "name": "Body"}]})");
    GatePadlock* padlock = engine::Instantiate(engine::Resources::Load<GatePadlock>("Tests/Padlock"));
    auto* helper = padlock->GetComponent<BNGameplay::AnimatorHelper>();
    Step(2, 0.05);
    EXPECT_EQ(helper->GetCurrentStateName(), "Locked");

    int finished = 0;
    padlock->PlayOpen([&] { ++finished; });
    Step(2, 0.05);
    EXPECT_EQ(helper->GetCurrentStateName(), "Unlock");
    EXPECT_EQ(finished, 0);
    int frames = 0;
    // The limit of 20 frames, one second, makes a callback that never comes fail at the next check
    // instead of looping forever.
    while (finished == 0 && frames < 20) {
        Step(1, 0.05);
        ++frames;
    }
    EXPECT_EQ(finished, 1);
    // Two frames ran before the loop, so 8 more make at least 10 x 0.05 = 0.5 s, the length of the
    // clip.
    EXPECT_GE(frames, 8);  // the 0.5 s unlock played out first
    Step(2, 0.05);
    EXPECT_EQ(helper->GetCurrentStateName(), "Hidden");
    // Another half second shows that the callback is not repeated while the padlock stays hidden.
    Step(10, 0.05);
    EXPECT_EQ(finished, 1);
}

}  // namespace
