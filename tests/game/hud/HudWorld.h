/*
 * Common base for the HUD tests, which registers the UI types, sets up a camera and a root canvas
 * and turns prefab paths into live objects. Derived constructors run after this one, so they can
 * write their assets and call Make straight away. The screen manager receives the canvas before
 * the first step runs.
 */
#pragma once
#include "core/ui/CoreUITypes.h"
#include "core/ui/ScreenManager.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/fades/FadeTypes.h"
#include "framework/widgets/WidgetTypes.h"
#include "game/hud/HudTypes.h"
#include "game/screens/ScreenTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTypes.h"
#include "tests/game/flow/FlowTestWorld.h"

// The play's facade and level list with the UI, the HUD and the screens known, a main camera looking
// at the XY plane and a root canvas on the screen manager.
class HudWorld : public FlowTestWorld {
protected:
    HudWorld() {
        // Prefabs name their components by type, so the registrations come before anything is
        // loaded.
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        BNCore::RegisterCoreUITypes();
        BNGameplay::RegisterExtensionsTypes();
        BNGameplay::RegisterWidgetTypes();
        BNGameplay::RegisterFadeTypes();
        RegisterHudTypes();
        RegisterScreenTypes();

        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        m_camera = camera->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        engine::Object::DontDestroyOnLoad(camera);  // a test may load the main scene after

        engine::GameObject* canvas = engine::GameObject::Create("RootCanvas");
        m_canvas = canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        // The canvas is kept across a scene load like the camera, so that m_canvas and the screen
        // manager go on using the same one.
        engine::Object::DontDestroyOnLoad(canvas);
        BNUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas);
        Step();
    }

    // Instantiates the prefab under the parent, or without one when it is null. A failed load is
    // reported and gives null, so a caller that chains a call on the result relies on the prefab
    // being there.
    engine::GameObject* Make(const std::string& path, engine::Transform* parent = nullptr) {
        auto* model = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_NE(model, nullptr) << path;
        if (!model) {
            // The logged errors are repeated as failures, so the cause of a failed load appears
            // beside the path.
            for (const std::string& line : Logged(engine::LogLevel::Error)) ADD_FAILURE() << line;
        }
        return model ? engine::Instantiate(model, parent) : nullptr;
    }

    engine::Camera* m_camera = nullptr;
    engine::Canvas* m_canvas = nullptr;
};
