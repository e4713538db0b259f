#pragma once
#include "framework/widgets/TouchArea.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/LifeToken.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Object;
}

namespace BNGameplay {

// What offset and drag control share: they listen to the touch areas from wake to destruction,
// track one press, and once the pointer has left the dead zone (fractions of the screen width)
// report (pointer - press point) / width x m_factor every frame. `Receiver` is their interface.
template <class Receiver>
class PointerControl : public engine::Behaviour {
public:
    // A receiver that is an engine object is dropped once it is destroyed.
    void RegisterControllable(Receiver* controllable) {
        m_controllable = controllable;
        auto* object = dynamic_cast<engine::Object*>(controllable);
        m_controllableLife = object ? object->GetLifeToken() : engine::LifeToken{};
    }
    void DeregisterControllble() {
        m_controllable = nullptr;
        m_controllableLife.reset();
    }
    void ResetOffset() { m_initialMousePress = Pointer(); }
    bool IsPressed() const { return m_mouseDown; }

    float m_deadZone = 0.05f;
    float m_factor = 1.0f;

protected:
    // Whether the press point follows the pointer after each report.
    virtual bool FollowsPointer() const = 0;

    Receiver* GetReceiver() const {
        return m_controllable && engine::IsAlive(m_controllableLife) ? m_controllable : nullptr;
    }
    void Awake() override {
        m_inputSubscription =
            TouchArea::Input.Subscribe(GetLifeToken(), [this](TouchArea::PressType type) { OnInput(type); });
    }
    void OnDestroy() override { m_inputSubscription.Unsubscribe(); }
    void Update() override {
        Receiver* receiver = GetReceiver();
        if (!m_mouseDown || !receiver) return;
        const float width = ScreenWidth();
        const engine::Vector3 pointer = Pointer();
        const engine::Vector2 d{(pointer.x - m_initialMousePress.x) / width,
                                (pointer.y - m_initialMousePress.y) / width};
        if (d.Magnitude() > m_deadZone) m_moving = true;
        if (!m_moving) return;
        receiver->ControlChanged({d.x * m_factor, d.y * m_factor});
        if (FollowsPointer()) m_initialMousePress = pointer;
    }
    void BeginPress() {
        m_mouseDown = true;
        if (Receiver* receiver = GetReceiver()) receiver->ControlStart();
        m_initialMousePress = Pointer();
    }

    static engine::Vector3 Pointer();
    static float ScreenWidth();

private:
    void OnInput(TouchArea::PressType type) {
        Receiver* receiver = GetReceiver();
        if (!receiver) return;
        if (type == TouchArea::PressType::DOWN) {
            BeginPress();
        } else {
            m_mouseDown = false;
            m_moving = false;
            receiver->ControlStop();
        }
    }

    Receiver* m_controllable = nullptr;
    engine::LifeToken m_controllableLife;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress;
    bool m_moving = false;
    engine::Subscription m_inputSubscription;
};

engine::Vector3 PointerPosition();
float PointerScreenWidth();

template <class Receiver>
engine::Vector3 PointerControl<Receiver>::Pointer() {
    return PointerPosition();
}

template <class Receiver>
float PointerControl<Receiver>::ScreenWidth() {
    return PointerScreenWidth();
}

}  // namespace BNGameplay
