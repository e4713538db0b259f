/*
 * Pointer callbacks pass one gate, then write the world's shared pressed flag and raise Input, in
 * that order, so a handler that asks IsInputDown already sees the new state.
 */
#include "framework/widgets/TouchArea.h"

#include "framework/widgets/TouchAreaState.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNGameplay {

void TouchArea::Reflect(engine::TypeInfo<TouchArea>& t) {
    t.Field("m_supportMultiTouch", &TouchArea::m_supportMultiTouch);
}

bool TouchArea::IsInputDown() {
    engine::World* world = engine::World::Current();
    // Without a current world or a state service the answer is simply "not pressed".
    auto* state = world ? world->FindService<TouchAreaState>() : nullptr;
    return state && state->m_pressed;
}

void TouchArea::SetPressed(bool pressed) {
    if (engine::World* world = engine::World::Current()) world->Service<TouchAreaState>().m_pressed = pressed;
}

void TouchArea::Raise(PressType type) {
    if (Input.HandlerCount() > 0) Input.Send(type);
}

void TouchArea::OnPointerDown(const engine::PointerEventData& eventData) {
    if (!m_supportMultiTouch) {
        if (IsInputDown()) return;
        m_lastTouchID = eventData.pointerId;
    }
    SetPressed(true);
    Raise(PressType::DOWN);
}

void TouchArea::OnPointerUp(const engine::PointerEventData& eventData) {
    // With multi-touch off, only the pointer stored by OnPointerDown can release: if pointer 2
    // pressed, lifting pointer 3 changes nothing.
    if (!m_supportMultiTouch && eventData.pointerId != m_lastTouchID) return;
    SetPressed(false);
    Raise(PressType::UP);
}

void TouchArea::OnDisable() {
    // A press cut off by hiding the area must not stay down for ever.
    if (!IsInputDown()) return;
    SetPressed(false);
    Raise(PressType::UP);
}

}  // namespace BNGameplay
