/*
 * Turns joystick callbacks into the stored vector the car steers by, and shows or hides the
 * joystick's UI as a touch starts and stops.
 */
#include "game/car/InputController.h"

#include <algorithm>

#include "core/input/BNInput.h"
#include "framework/widgets/VirtualJoystick.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void InputController::Reflect(engine::TypeInfo<InputController>&) {}

void InputController::Awake() {
    m_virtualJoystick = GetGameObject()->GetComponent<BNGameplay::VirtualJoystick>();
}

void InputController::Start() {
    if (BNGameplay::VirtualJoystick* joystick = m_virtualJoystick.Get())
        joystick->RegisterControllable(this, false);
}

void InputController::ControlStart() {
    GameplayEvents::ToggleVirtualJoystickUI.Send(true);
    m_input = engine::Vector3::zero;
}

void InputController::ControlChanged(engine::Vector2 offset) {
    // The button reads false while a blocking popup shows, so the car stops under it.
    if (BNCore::BNInput::GetMouseButton(0)) {
        // Each axis is clamped on its own, so a corner such as (1, 1) is longer than 1; Car
        // normalises it. The offset is stored even while input is disabled, so a stick held
        // through the unlocking counts at once.
        m_input = engine::Vector3(std::clamp(offset.x, OFFSET_X_MIN, OFFSET_X_MAX), 0.0f,
                                  std::clamp(offset.y, OFFSET_Z_MIN, OFFSET_Z_MAX));
    } else {
        m_input = engine::Vector3::zero;
    }
}

void InputController::ControlStop() {
    GameplayEvents::ToggleVirtualJoystickUI.Send(false);
    m_input = engine::Vector3::zero;
}

bool InputController::IsUsingInput() const {
    return m_inputEnabled && m_input.SqrMagnitude() > INPUT_MIN;
}
