/*
 * Builds a small playable game for the stage tests out of JSON assets written at run time. The
 * constructor writes the layers, the padlock animation, the prefabs and three stage scenes, and
 * registers the types they name. A test then sets saved progress or a kill target, calls LoadPlay
 * to load the main scene and add cameras, guides and car, and starts the game through its manager.
 * From there it drives play with Kill, Body or the car's position and reads the outcome through
 * the lookup helpers. Those helpers and the two pointers are of use only after LoadPlay has
 * succeeded.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/extensions/AnimatorHelper.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/GameCamera.h"
#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LevelController.h"
#include "game/ftue/FTUEManager.h"
#include "game/gates/GateTypes.h"
#include "game/gates/Gates.h"
#include "game/gates/GatesController.h"
#include "game/shop/ShopTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VcamTypes.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/game/flow/FlowTestWorld.h"

// The flow world with what a stage's sequence reaches: a camera brain blending in 0.1 s with the
// follow cameras (and, unless left out, the gates-unlock camera), a car on the layer "Player", the
// guide manager with a line template, and stage scenes that carry a gates controller with end
// gates, a padlock whose "Unlock" lasts 0.5 s, the level-complete trigger and a new-base trigger at
// (0, 15) relayed to the controller.
class StageWorld : public FlowTestWorld {
protected:
    StageWorld() {
        // The physics world names its layers from the assets root when it is made, so this file
        // must exist before that. A layer's index is its place in the list: "Player" is 8 and
        // "World" is 9. The one pair lets the car meet the gates and the new-base trigger, which
        // are both on "World".
        WriteAsset("Physics/layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Player",
            "World"], "pairs": [["Player", "World"]]})");
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterVcamTypes();
        BNGameplay::RegisterExtensionsTypes();
        RegisterShopAndGuidesTypes();
        RegisterGateTypes();
        RegisterFlowExtraTypes();
        // The curves drive a child called "Body", which the padlock object in the stage scene must
        // therefore have. "Unlock" does not loop, and its 0.5 s is the time the sequence test
        // measures between "Unlock" and "Hidden"; change the length and that test's numbers change
        // too.
        WriteAsset("Resources/Tests/Padlock.controller.json", R"({"layers": [{"name": "Base Layer",
            "default": "Locked", "states": [
            {"name": "Locked", "clip": {"length": 0.1, "loop": true, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}},
            {"name": "Unlock", "clip": {"length": 0.5, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]},
                    {"time": 0.5, "value": [2, 2, 2]}]}]}},
            {"name": "Hidden", "clip": {"length": 0.1, "loop": true, "curves": [
                {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}}]}]})");
        // The guide prefab written in LoadPlay refers to this file as "Prefabs/FTUE/Line", without
        // the Resources folder or the extension. A "ref" number points to the object with that id
        // in the same file.
        WriteAsset("Resources/Prefabs/FTUE/Line.prefab.json", R"({"id": 1, "name": "GuideLine",
            "components": [{"type": "FTUEDashLine", "fields": {"m_lineRenderer": {"ref": 2, "component": "LineRenderer"}}}],
            "children": [{"id": 2, "name": "Line", "components": [{"type": "LineRenderer"}]}]})");
        // The body and circle collider let physics report the car when a test moves it: at (0, 15)
        // it lies inside the new-base trigger, so the relay calls the controller without the test
        // doing so.
        WriteAsset("Resources/Tests/Car.prefab.json", R"({"id": 1, "name": "Car", "layer": "Player",
            "components": [
                {"type": "Rigidbody2D", "fields": {"m_fixedRotation": true}},
                {"type": "CircleCollider2D", "fields": {"m_radius": 0.5}},
                {"type": "Car", "fields": {"m_model": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Model"}]})");
        for (const char* stage : {"StageA", "StageB", "StageC"}) WriteGatedStage(stage);
    }

    // The main scene with its managers, then the camera rig, the guides and the car; the current
    // stage is loaded by the game manager when it starts.
    bool LoadPlay(bool withGatesCamera = true) {
        // On failure nothing below is made, and m_guides and m_car stay null.
        if (!LoadMain()) return false;
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        // With frames of 0.05 s a blend of 0.1 s takes at least two frames, which the timing
        // bounds in the tests count on.
        main->AddComponent<engine::CameraBrain>()->SetDefaultBlendTime(0.1f);
        std::vector<GameEnums::CameraType> types = {GameEnums::CameraType::FOLLOW_CAMP,
                                                    GameEnums::CameraType::FOLLOW_ENEMIES,
                                                    GameEnums::CameraType::FURNACE};
        // Without this camera the gate sequence never gets past its first shot: the car stays in
        // its cinematic state and the padlock stays locked.
        if (withGatesCamera) types.push_back(GameEnums::CameraType::GATES_UNLOCK);
        for (GameEnums::CameraType type : types) {
            engine::GameObject* object = engine::GameObject::Create("Camera");
            // Kept inactive until the type is set, so that whatever the camera components do on
            // activation already sees the right type instead of the default.
            object->SetActive(false);
            object->AddComponent<engine::VirtualCamera>();
            object->AddComponent<GameCamera>()->m_cameraType = type;
            object->SetActive(true);
        }
        WriteAsset("Resources/Tests/Guides.prefab.json", R"({"id": 1, "name": "FTUEManager", "components": [
            {"type": "FTUEManager", "fields": {"m_ftueDashLineTemplate": {"asset": "Prefabs/FTUE/Line"}}}]})");
        m_guides = engine::Instantiate(engine::Resources::Load<FTUEManager>("Tests/Guides"));
        m_car = engine::Instantiate(engine::Resources::Load<Car>("Tests/Car"));
        Step(3);  // the stage loads and generates; the camp view comes with it
        // Lets a test's single check on LoadPlay cover the stage as well: no controller means that
        // no stage was loaded.
        return Controller() != nullptr;
    }

    // The controller of the stage loaded first (the current one until the new base).
    LevelController* Controller() {
        // Relies on the list running from the oldest controller to the newest. Once the next stage
        // is pre-loaded there are two, and the front one is still the stage being played; after
        // the old stage unloads, the same call gives the new one.
        const std::vector<LevelController*> all = World().FindObjectsOfType<LevelController>();
        return all.empty() ? nullptr : all.front();
    }
    // Climbs to the stage's root and searches down from there, so with two stages loaded the
    // result belongs to the given controller's stage. The controller must not be null.
    GatesController* GatesOf(LevelController* controller) {
        return controller->GetTransform()->GetParent()->GetComponentInChildren<GatesController>();
    }
    // Takes the first AnimatorHelper under the stage root. That is the padlock's only because the
    // stage scene holds no other; adding one ahead of it would change the answer.
    BNGameplay::AnimatorHelper* Padlock(LevelController* controller) {
        return controller->GetTransform()->GetParent()->GetComponentInChildren<BNGameplay::AnimatorHelper>();
    }
    // A collider standing for a body on the named layer.
    engine::Collider2D* Body(const std::string& layer) {
        // Each call makes a new object, so two calls for "Player" give two different colliders.
        // Tests hand them straight to the controller's trigger handlers, which tell the car from
        // other bodies without a physics step.
        engine::GameObject* object = engine::GameObject::Create(layer + " body");
        object->SetLayer(engine::Layers::NameToLayer(layer));
        return object->AddComponent<engine::BoxCollider2D>();
    }
    // Names the new view as soon as it is chosen, before the blend has run: right after the
    // deciding kill it already answers GATES_UNLOCK.
    static GameEnums::CameraType Camera() { return CameraManager::Instance()->GetCurrentCamera(); }
    // Sends the event with no zombie attached, once per kill. The event is global, so a pre-loaded
    // stage could hear it too; the tests check that such a stage counts nothing.
    static void Kill(int n) {
        for (int i = 0; i < n; ++i) GameplayEvents::SendZombieKilledEvent(nullptr);
    }
    // Replaces the whole asset file of the level, so the texture reference has to be written again
    // beside the target. SetKillTarget(0, 3) writes Level0.asset.json with a target of 3. Tests
    // call it before LoadPlay, so that the stage starts with the new number; a target of 0 is met
    // as soon as the stage activates.
    void SetKillTarget(int level, int target) {
        WriteAsset("Resources/Levels/Level" + std::to_string(level) + ".asset.json",
                   R"({"type": "LevelData", "fields": {"zombieKillTarget": )" + std::to_string(target) +
                       R"(, "levelTexture": {"asset": "Levels/Zones"}}})");
    }

    // Null until LoadPlay has made the objects; this class never deletes them.
    FTUEManager* m_guides = nullptr;
    Car* m_car = nullptr;

private:
    void WriteGatedStage(const std::string& name) {
        // The order of the children matters: a test fetches the level-complete trigger as child 2
        // of the root, after the controller and the zone. That trigger has no collider, so its
        // handler is called directly, while the new-base trigger is a real one. Along y the end
        // gates cover 9.5 to 10.5 and the new-base trigger 14 to 16, so a car at 15 touches only
        // the trigger. The relay finds its handler by the method name in the JSON, which must
        // match the controller's.
        WriteAsset("Scenes/" + name + ".scene.json", R"({"objects": [{"id": 1, "name": ")" + name + R"(",
            "components": [{"type": "SceneRoot", "fields": {"m_endPosition": [0, 20, 0]}}],
            "children": [
                {"id": 2, "name": "Controller", "components": [{"type": "LevelController", "fields": {
                    "m_levelObjects": [{"ref": 3}], "m_levelCompleteTrigger": {"ref": 4},
                    "m_newBaseTarget": {"ref": 5, "component": "Transform"},
                    "m_gatesController": {"ref": 6, "component": "GatesController"},
                    "m_gatePadlock": {"ref": 9, "component": "GatePadlock"}}}]},
                {"id": 3, "name": "Zone"},
                {"id": 4, "name": "LevelCompleteTrigger"},
                {"id": 5, "name": "NewBase", "transform": {"position": [0, 15, 0]}},
                {"id": 6, "name": "Gates", "components": [{"type": "GatesController", "fields": {
                    "m_endGates": {"ref": 7, "component": "Gates"}}}]},
                {"id": 7, "name": "EndGates", "layer": "World", "transform": {"position": [0, 10, 0]},
                 "components": [{"type": "BoxCollider2D", "fields": {"m_size": [9, 1]}},
                    {"type": "Gates", "fields": {"m_leftGate": {"ref": 71, "component": "Gate"},
                        "m_rightGate": {"ref": 72, "component": "Gate"}}}],
                 "children": [{"id": 71, "name": "Left", "components": [{"type": "Gate"}]},
                              {"id": 72, "name": "Right", "components": [{"type": "Gate"}]}]},
                {"id": 9, "name": "Padlock", "components": [
                    {"type": "Animator", "fields": {"m_controller": {"asset": "Tests/Padlock"}}},
                    {"type": "AnimatorHelper", "fields": {"m_animator": {"ref": 9, "component": "Animator"},
                        "m_animStates": [{"animationName": "Locked"}, {"animationName": "Unlock"},
                                         {"animationName": "Hidden"}]}},
                    {"type": "GatePadlock", "fields": {"m_animatorHelper": {"ref": 9, "component": "AnimatorHelper"}}}],
                 "children": [{"id": 91, "name": "Body"}]},
                {"id": 10, "name": "NewBaseTrigger", "layer": "World", "transform": {"position": [0, 15, 0]},
                 "components": [{"type": "BoxCollider2D", "fields": {"m_isTrigger": true, "m_size": [9, 2]}},
                    {"type": "ExecuteOnTrigger2D", "fields": {"m_events": [
                        {"target": {"ref": 2, "component": "LevelController"}, "method": "OnNewBaseTriggerEnter"}]}}]}
            ]}]})");
    }
};
