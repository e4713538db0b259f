/*
 * Converts the pixel pointer position into screen fractions: x = 480 on a 1920 wide screen gives
 * 0.25. Nothing is clamped.
 */
#include "framework/extensions/InputExtension.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace BNGameplay {

engine::Vector2 InputExtension::unescaledMousePosition() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return {pointer.x / static_cast<float>(engine::Screen::width()),
            pointer.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace BNGameplay
