#pragma once
#include "framework/widgets/TouchArea.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/LifeToken.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Canvas;
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

class IJoyControllable;

// The floating on-screen joystick: a press on any touch area puts the stick's base under the
// finger; once the finger has left the dead zone the receiver gets, every frame (or fixed step),
// the direction from the base scaled to the stick radius, so the reported length is always
// m_followDistance x m_factor. Distances are fractions of the screen width.
class VirtualJoystick : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<VirtualJoystick>& t);

    // A receiver that is an engine object is dropped once it is destroyed.
    void RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate = false);
    void DeregisterControllble();
    void RegisterUIVisuals(engine::GameObject* uiVisual, engine::GameObject* handle, engine::Canvas* canvas);
    void ResetStickPosition();
    void UpdateFollowDistance(float followDistance) { m_followDistance = followDistance; }
    void ToggleInputEnabled(bool inputEnabled);

    bool IsPressed() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }
    // The base and the handle offset, in screen pixels.
    engine::Vector3 GetBasePosition() const { return m_initialMousePress; }
    engine::Vector3 GetHandleOffset() const { return m_screenOffset; }

    float m_followDistance = 0.3f;
    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    bool m_followInput = false;
    bool m_useFixedUpdate = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    IJoyControllable* Receiver() const;
    void OnInput(TouchArea::PressType type);
    void BeginPress();
    void EndPress();
    void Evaluate();
    void PlaceVisuals(engine::Vector3 pointer);
    void ShowVisuals(bool show);

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GameObject> m_uiVisuals;
    engine::Ref<engine::GameObject> m_uiHandle;
    IJoyControllable* m_controllable = nullptr;
    engine::LifeToken m_controllableLife;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress;
    engine::Vector3 m_screenOffset;
    bool m_moving = false;
    bool m_inputEnabled = false;
    engine::Subscription m_inputSubscription;
};

}  // namespace BNGameplay
