/*
 * Answers game code's pointer queries from the InputSystem of the current world, reading a pointer
 * never seen as not pressed and at the origin.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem::Pointer* PointerOf(int button) {
    return World::Require().Service<InputSystem>().Find(button);
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const auto* p = PointerOf(button);
    return p && p->down;
}
bool Input::GetMouseButton(int button) {
    const auto* p = PointerOf(button);
    // A press and release sampled in one frame leave held false, so down keeps that tap visible.
    return p && (p->held || p->down);
}
bool Input::GetMouseButtonUp(int button) {
    const auto* p = PointerOf(button);
    return p && p->up;
}
Vector3 Input::mousePosition() {
    const auto* p = PointerOf(0);
    return p ? Vector3{p->position.x, p->position.y, 0.0f} : Vector3{0, 0, 0};
}

}  // namespace engine
