#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A root canvas with controls at the centre of the 540 x 960 screen, pressed by the scripted pointer.
class UiPress {
public:
    static constexpr engine::Vector2 CENTRE{270, 480};

    UiPress() {
        engine::EventSystem::Current();
        m_canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // A 200 x 100 control at the centre: a button (selectable) or a bare image.
    engine::GameObject* Control(const std::string& name, bool selectable, const std::string& tag = "") {
        engine::GameObject* object = engine::GameObject::Create(name, m_canvas->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        object->AddComponent<engine::Image>();
        if (selectable) object->AddComponent<engine::Button>();
        object->SetTag(tag);
        return object;
    }

    static void Press(engine::World& world) {
        world.Service<engine::InputSystem>().Script().Press(0, CENTRE);
    }
    static void Release(engine::World& world) {
        world.Service<engine::InputSystem>().Script().Release(0, CENTRE);
    }

private:
    engine::Canvas* m_canvas = nullptr;
};
