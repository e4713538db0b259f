/*
 * Joins a world's render system to its window: attaching installs an OpenGL renderer, presenting
 * shows its picture in the window, and a screenshot reads the pixels back into a PNG.
 * AttachPresentation comes first; without its renderer, presenting only swaps the window.
 */
#include "apps/rotharvester/Presentation.h"

#include <memory>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"

namespace {
// Null when the world has no render system or its renderer is not the OpenGL one. FindService is
// used so that asking does not create the system.
engine::GlRenderer* GlOf(engine::World& world) {
    auto* system = world.FindService<engine::RenderSystem>();
    return system ? dynamic_cast<engine::GlRenderer*>(&system->GetRenderer()) : nullptr;
}
}  // namespace

void AttachPresentation(engine::World& world, engine::Window&) {
    // Idempotent; the render types must be known before the first scene loads.
    engine::RegisterRenderTypes();
    std::string error;
    auto renderer = engine::GlRenderer::Create(&engine::Window::GetProcAddress, error);
    if (!renderer) {
        // Not fatal: the failure is logged and the render system keeps the renderer it had.
        engine::Log::Error("no picture: " + error);
        return;
    }
    world.Service<engine::RenderSystem>().SetRenderer(std::move(renderer));
}

void PresentFrame(engine::World& world, engine::Window& window) {
    // A resized window draws its next frame at its new size.
    if (window.Width() != engine::Screen::width() || window.Height() != engine::Screen::height()) {
        engine::Screen::SetSize(window.Width(), window.Height());
    }
    // A headless window skips the copy but is still swapped below.
    if (engine::GlRenderer* gl = GlOf(world); gl && !window.IsHeadless())
        gl->PresentTo(window.Width(), window.Height());
    window.Swap();
}

bool SaveScreenshot(engine::World& world, engine::Window&, const std::string& path, std::string& error) {
    auto* system = world.FindService<engine::RenderSystem>();
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // The null test must come first. The image size comes from ReadPixels, not from the window.
    if (!system || !system->GetRenderer().ReadPixels(rgba, width, height)) {
        error = "nothing was drawn to read back";
        return false;
    }
    return engine::WritePng(path, rgba, width, height, error);
}
