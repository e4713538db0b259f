#pragma once
#include <string>

namespace engine {
class Window;
class World;
}  // namespace engine

// How the frames the world draws reach the window, and screenshots.
void AttachPresentation(engine::World& world, engine::Window& window);
void PresentFrame(engine::World& world, engine::Window& window);
// Writes what the player sees as a PNG; false with `error` set when it cannot.
bool SaveScreenshot(engine::World& world, engine::Window& window, const std::string& path,
                    std::string& error);
