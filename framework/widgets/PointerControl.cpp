/*
 * Supplies the pointer and screen readings that the PointerControl template uses.
 */
#include "framework/widgets/PointerControl.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace BNGameplay {

engine::Vector3 PointerPosition() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y, 0.0f};
}

float PointerScreenWidth() {
    const int width = engine::Screen::width();
    // Update divides by this, so a width of 0 becomes 1.
    return width > 0 ? static_cast<float>(width) : 1.0f;
}

}  // namespace BNGameplay
