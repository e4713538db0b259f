#pragma once
#include "platform/engine/WorldService.h"
#include "platform/input/Screen.h"

namespace engine {

class World;

// The screen numbers of one world (the host fills them from the window).
class ScreenState : public WorldService {
public:
    explicit ScreenState(World&) {}
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    bool cursorVisible = true;
};

}  // namespace engine
