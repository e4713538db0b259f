/*
 * Reads and writes the ScreenState service of the current world, so each world has its own size,
 * dpi and cursor flag.
 */
#include "platform/input/Screen.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/ScreenState.h"

namespace engine {

namespace {
ScreenState& State() {
    return World::Require().Service<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}

void Screen::SetSize(int width, int height) {
    // One bad dimension rejects both, so the stored size is never half updated.
    if (width <= 0 || height <= 0) {
        Log::Error("screen size must be positive");
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN values fail this test and leave the previous dpi in place.
    if (dpi > 0.0f) State().dpi = dpi;
}
bool Screen::GetCursorVisible() {
    return State().cursorVisible;
}
void Screen::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}

}  // namespace engine
