/*
 * Turns the shared TouchArea presses into start, change and stop calls on one receiver. A press
 * event opens or closes the stick in BeginPress and EndPress; between the two, Evaluate runs from
 * either Update or FixedUpdate, measures the pointer against the stored base point and reports a
 * direction. Receiver() is consulted before the receiver is called, so one that has gone is
 * skipped. Input events count only after Start has set m_inputEnabled.
 */
#include "framework/widgets/VirtualJoystick.h"

#include "framework/widgets/IJoyControllable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace BNGameplay {

namespace {
// Drops z, so that offsets between two pointer samples stay in the screen plane.
engine::Vector3 Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y, 0.0f};
}
float ScreenWidth() {
    const int width = engine::Screen::width();
    // The width is a divisor in Evaluate, so a screen that reports 0 counts as 1 pixel wide.
    return width > 0 ? static_cast<float>(width) : 1.0f;
}
}  // namespace

void VirtualJoystick::Reflect(engine::TypeInfo<VirtualJoystick>& t) {
    t.Field("m_followDistance", &VirtualJoystick::m_followDistance)
        .Field("m_deadZone", &VirtualJoystick::m_deadZone)
        .Field("m_factor", &VirtualJoystick::m_factor)
        .Field("m_followInput", &VirtualJoystick::m_followInput)
        .Field("m_useFixedUpdate", &VirtualJoystick::m_useFixedUpdate)
        .Field("m_canvas", &VirtualJoystick::m_canvas)
        .Field("m_uiVisuals", &VirtualJoystick::m_uiVisuals)
        .Field("m_uiHandle", &VirtualJoystick::m_uiHandle);
}

void VirtualJoystick::RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate) {
    m_controllable = controllable;
    // The interface itself carries no lifetime; only a receiver that is also an engine::Object
    // supplies a token to watch, any other gets an empty one.
    auto* object = dynamic_cast<engine::Object*>(controllable);
    m_controllableLife = object ? object->GetLifeToken() : engine::LifeToken{};
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::DeregisterControllble() {
    m_controllable = nullptr;
    m_controllableLife.reset();
}

void VirtualJoystick::RegisterUIVisuals(engine::GameObject* uiVisual, engine::GameObject* handle,
                                        engine::Canvas* canvas) {
    m_uiVisuals = uiVisual;
    m_uiHandle = handle;
    m_canvas = canvas;
}

// Checks the token before handing out the raw pointer, which m_controllable keeps even after its
// object is destroyed.
IJoyControllable* VirtualJoystick::Receiver() const {
    return m_controllable && engine::IsAlive(m_controllableLife) ? m_controllable : nullptr;
}

void VirtualJoystick::OnEnable() {
    m_inputSubscription =
        TouchArea::Input.Subscribe(GetLifeToken(), [this](TouchArea::PressType type) { OnInput(type); });
}

void VirtualJoystick::OnDisable() {
    m_inputSubscription.Unsubscribe();
    // A receiver that was told ControlStart is told ControlStop here, because the release event no
    // longer arrives once the subscription is gone.
    if (m_mouseDown) {
        if (IJoyControllable* receiver = Receiver()) receiver->ControlStop();
    }
    m_mouseDown = false;
    m_moving = false;
}

void VirtualJoystick::OnDestroy() {
    // If OnDisable has already run, it cleared m_mouseDown and no second ControlStop is sent.
    if (m_mouseDown) {
        if (IJoyControllable* receiver = Receiver()) receiver->ControlStop();
    }
    m_mouseDown = false;
}

void VirtualJoystick::Start() {
    // A receiver registered before Start wins over one found on the same object.
    if (!Receiver()) {
        if (auto* own = GetGameObject()->GetComponent<IJoyControllable>()) {
            RegisterControllable(own, m_useFixedUpdate);
            // The finger may have gone down before this stick could listen. That DOWN event is not
            // repeated, so the press is opened by hand.
            if (TouchArea::IsInputDown()) BeginPress();
        }
    }
    m_inputEnabled = true;
}

void VirtualJoystick::OnInput(TouchArea::PressType type) {
    // A press that arrives without a live receiver, or while input is off, is dropped and not
    // replayed later.
    if (!Receiver() || !m_inputEnabled) return;
    if (type == TouchArea::PressType::DOWN)
        BeginPress();
    else
        EndPress();
}

void VirtualJoystick::BeginPress() {
    // The point stored here is the zero from which Evaluate measures, and the offset is cleared so
    // that the last press does not show through GetHandleOffset.
    m_mouseDown = true;
    if (IJoyControllable* receiver = Receiver()) receiver->ControlStart();
    m_initialMousePress = Pointer();
    m_screenOffset = {};
    ShowVisuals(true);
}

void VirtualJoystick::EndPress() {
    m_mouseDown = false;
    m_moving = false;
    if (IJoyControllable* receiver = Receiver()) receiver->ControlStop();
    ShowVisuals(false);
}

// Reports a zero vector and takes the pointer's present place as the new base. m_moving is kept,
// so a stick already in motion need not leave the dead zone again.
void VirtualJoystick::ResetStickPosition() {
    if (IJoyControllable* receiver = Receiver()) receiver->ControlChanged({0.0f, 0.0f});
    m_initialMousePress = Pointer();
}

void VirtualJoystick::ToggleInputEnabled(bool inputEnabled) {
    // Switching input off in mid-press ends that press at once, since OnInput will ignore the
    // release that follows.
    if (!inputEnabled && m_mouseDown) EndPress();
    m_inputEnabled = inputEnabled;
}

void VirtualJoystick::Update() {
    if (!m_useFixedUpdate) Evaluate();
}

void VirtualJoystick::FixedUpdate() {
    if (m_useFixedUpdate) Evaluate();
}

// With a width of 1000, the default settings and the base at x = 500, a pointer at 540 gives
// length 0.04 and reports nothing; at 560 the length is 0.06 and the receiver gets (0.3, 0).
void VirtualJoystick::Evaluate() {
    IJoyControllable* receiver = Receiver();
    if (!m_mouseDown || !receiver) return;
    const float width = ScreenWidth();
    const engine::Vector3 pointer = Pointer();
    // Both axes are divided by the width, so equal pixel distances count the same sideways and
    // upwards.
    const engine::Vector2 d{(pointer.x - m_initialMousePress.x) / width,
                            (pointer.y - m_initialMousePress.y) / width};
    const float length = d.Magnitude();
    // Stays set until the press ends, so coming back inside the dead zone does not stop the
    // reports.
    if (length > m_deadZone) m_moving = true;
    if (!m_moving) return;
    const engine::Vector2 v = d.Normalized() * m_followDistance;
    m_screenOffset = pointer - m_initialMousePress;
    // Past the radius the offset is cut to it. In the example above a pointer at 900 has length
    // 0.4, so the offset becomes 300 pixels; with m_followInput the base then moves to 600,
    // trailing the finger by one radius.
    if (length > m_followDistance) {
        m_screenOffset = {v.x * width, v.y * width, 0.0f};
        if (m_followInput) m_initialMousePress = pointer - m_screenOffset;
    }
    // Must follow the step above, which may have moved the base.
    PlaceVisuals(pointer);
    receiver->ControlChanged({v.x * m_factor, v.y * m_factor});
}

void VirtualJoystick::PlaceVisuals(engine::Vector3 pointer) {
    // UI objects live in screen pixels, so the visuals are placed at the screen points themselves.
    engine::GameObject* base = m_uiVisuals.Get();
    // Without a base visual the handle is not placed either.
    if (!base) return;
    base->GetTransform()->SetPosition(m_initialMousePress);
    if (engine::GameObject* handle = m_uiHandle.Get())
        handle->GetTransform()->SetPosition(m_followInput ? pointer : m_initialMousePress + m_screenOffset);
}

void VirtualJoystick::ShowVisuals(bool show) {
    if (engine::GameObject* base = m_uiVisuals.Get()) base->SetActive(show);
}

}  // namespace BNGameplay
