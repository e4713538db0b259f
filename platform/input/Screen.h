#pragma once
#include "platform/math/Rect.h"

namespace engine {

// The screen of the run: its size in pixels, dots per inch and safe area. The host sets them from
// the window (or the headless size); both modes open one portrait size.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    // SDL's offscreen driver reports no dpi; this stands in for it.
    static constexpr float DEFAULT_DPI = 160.0f;

    static int width();
    static int height();
    static float dpi();
    // The area not covered by notches and rounded corners; the whole screen on the desktop.
    static Rect safeArea();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static bool GetCursorVisible();
    static void SetCursorVisible(bool visible);
};

}  // namespace engine
