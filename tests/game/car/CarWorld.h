/*
 * Builds the world that the car and weapon tests share, so that a test only has to make its car or
 * weapon and step frames. Scripted touches enter through Script(), reach the car by way of the
 * touch area, joystick and input controller, and come out as the body's velocity, which Velocity()
 * reads. The constructor sets up services, tuning and upgrades first, and cars are made only
 * afterwards.
 */
#pragma once
#include <memory>
#include <string>

#include "core/facade/Umbrella.h"
#include "core/input/BNInputController.h"
#include "economy/EconomyTypes.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/UpgradeRecords.h"
#include "framework/widgets/TouchArea.h"
#include "framework/widgets/VirtualJoystick.h"
#include "framework/widgets/WidgetTypes.h"
#include "game/car/Car.h"
#include "game/car/CarTypes.h"
#include "game/car/InputController.h"
#include "game/data/ConfigParams.h"
#include "game/data/GameVocabularyTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

// A stage without a crowd: a tilted main camera, a full-screen touch area, the input controller in
// the facade, flat upgrades and the car's tuning.
class CarWorld : public TestWorld {
protected:
    CarWorld() {
        // The car template in MakeCar names the layer "Player", so that name has to stay in this
        // list.
        WriteAsset("Physics/layers.json", R"({"layers": ["Default", "", "", "", "", "", "Player", "Enemy",
            "World"], "pairs": [["Default", "Default"], ["Player", "World"]]})");
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterUiTypes();
        BNGameplay::RegisterWidgetTypes();
        RegisterEconomyTypes();
        RegisterGameVocabularyTypes();
        RegisterCarTypes();
        // Matches the touch area's size below, so a press at (500, 500) lands in its centre.
        engine::Screen::SetSize(1000, 1000);

        m_input = BNCore::BNInputController::Create();
        m_input->Configure(2, true, {});
        BNCore::CoreServices services;
        // Borrowed: the facade does not own the controller, which therefore has to outlive the
        // facade's use of it.
        services.inputController = BNCore::ServiceRef<BNCore::IInputController>::Borrowed(m_input);
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);

        auto config = std::make_shared<ConfigParams>();
        config->carConfigParams.acceleration = 100.0f;
        // Kept below the speed upgrade of 5, so that the upgrade and not the minimum decides the
        // top speed.
        config->carConfigParams.minMoveSpeed = 1.0f;
        config->carConfigParams.rotationSpeed = 720.0f;
        config->carConfigParams.wheelsRotationSpeed = 90.0f;
        // Installed directly, so no tuning file has to exist in the test's folder.
        ConfigParams::SetInstance(config);
        Flat("upgrade_car_speed", 5.0f);
        Flat("upgrade_car_power", 2.0f);

        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The driving tests depend on this tilt: "up" on the screen has to be turned into "ahead"
        // on the play plane.
        camera->GetTransform()->SetEulerAngles({-30.0f, 0.0f, 0.0f});  // looking down the play plane

        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* area =
            engine::GameObject::Create("TouchArea", canvas->GetGameObject()->GetTransform());
        area->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000});
        area->AddComponent<engine::Image>();
        area->AddComponent<BNGameplay::TouchArea>();
    }

    // An upgrade whose value is `value` at every level.
    static void Flat(const std::string& name, float value) {
        // The first registration of a name stays, so a later call with the same name changes
        // nothing. A derived fixture can add upgrades but cannot replace the speed and power set
        // above.
        auto data = std::make_shared<UpgradeData>();
        UpgradeValue curve;
        curve.initialValue = value;
        data->SetUpgradeValueObject(curve);
        UpgradeManager::Instance()->Register(name, data, 0);
    }

    // A car like the template's: body, joystick, input controller, the car, its model and a wheel.
    Car* MakeCar() {
        // Each "ref" points to the "id" of a child in the same file: 2 is the model, 3 the wheel
        // beneath it. The body's rotation is fixed, so it is the model that turns toward the
        // travel direction.
        WriteAsset("Resources/Tests/Car.prefab.json", R"({"id": 1, "name": "Car", "layer": "Player",
            "components": [
                {"type": "Rigidbody2D", "fields": {"m_fixedRotation": true}},
                {"type": "BoxCollider2D", "fields": {"m_size": [1.6, 2.4]}},
                {"type": "VirtualJoystick"},
                {"type": "InputController"},
                {"type": "Car", "fields": {"m_model": {"ref": 2, "component": "Transform"},
                                           "m_wheels": [{"ref": 3, "component": "Transform"}]}}],
            "children": [{"id": 2, "name": "Model", "children": [{"id": 3, "name": "Wheel"}]}]})");
        // Load gives the shared template and Instantiate a live copy of it. A failed load gives
        // null, which callers have to check.
        Car* car = engine::Resources::Load<Car>("Tests/Car");
        return car ? engine::Instantiate(car) : nullptr;
    }

    engine::ScriptedInputSource& Script() { return World().Service<engine::InputSystem>().Script(); }
    static engine::Vector2 Velocity(const Car* car) {
        return car->GetGameObject()->GetComponent<engine::Rigidbody2D>()->GetVelocity();
    }

    // Set once in the constructor and also reachable through the facade.
    BNCore::BNInputController* m_input = nullptr;
};
