/*
 * Opens an SDL window with an OpenGL 3.3 core context and feeds its events to the world and the
 * input queue. Open performs the setup in the order SDL needs and reports failure through a null
 * result and an error text. PumpEvents then drains the queue: close requests become a flag,
 * minimise and focus changes go straight to the world, and mouse events are converted to drawable
 * pixels before being pushed as pointer events.
 */
#include "platform/host/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/Screen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(bool headless, int width, int height, std::string& error) {
    // SDL picks its video driver during initialisation, so this has to come first. The final 0
    // keeps a driver already set in the environment.
    if (headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    std::unique_ptr<Window> window(new Window());
    window->m_headless = headless;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!headless) flags |= SDL_WINDOW_RESIZABLE;
    window->m_window = SDL_CreateWindow("Rot Harvester", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags);
    if (!window->m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        // The text is copied before returning, because the SDL calls in the destructor could
        // replace SDL's last error.
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->m_window, window->m_context);
    // The swap interval belongs to the current context, hence the MakeCurrent just before. A
    // refusal is only logged and the window still opens.
    if (!headless && SDL_GL_SetSwapInterval(1) != 0) Log::Warning("no vsync: frames are paced by the timer");
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window->m_window);
    // The tests run left to right, so the DPI is not queried for an invalid display index. Writing
    // !(dpi > 0.0f) rejects NaN as well as zero and negative values.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0.0f)) {
        dpi = Screen::DEFAULT_DPI;
    }
    window->m_dpi = dpi;
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem last, since both
    // depend on it.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const {
    // The drawable size is in pixels and can exceed the window size on high-density displays;
    // PumpEvents relies on that difference to scale the mouse.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return h;
}

void* Window::GetProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_window);
}

void Window::SetCursorVisible(bool visible) {
    if (!m_headless) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::PumpEvents(World& world) {
    SDL_Event event;
    // Handles all queued events before returning, so one call may push several pointer events, in
    // the order SDL queued them.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The flag is only raised here and the rest of the queue is still handled; nothing
                // is closed at this point.
                m_closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        m_closeRequested = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The callbacks run inside this call, not at a later point of the frame.
                        world.SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        world.SendApplicationPause(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        world.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        world.SendApplicationFocus(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                int windowWidth = 0, windowHeight = 0;
                SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
                // Mouse positions come in window units while the game works in drawable pixels.
                // With a window 800 wide and a drawable 1600 wide the scale is 2; a zero width
                // falls back to 1 to avoid dividing by zero.
                const float scale =
                    windowWidth > 0 ? static_cast<float>(Width()) / static_cast<float>(windowWidth) : 1.0f;
                // Motion and button events are different members of the SDL_Event union, so the
                // type decides which one may be read.
                const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
                const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
                PointerEvent pointer;
                // Pixels from the bottom left, y up.
                pointer.position = {static_cast<float>(x) * scale,
                                    static_cast<float>(windowHeight - y) * scale};
                if (event.type == SDL_MOUSEMOTION) {
                    pointer.kind = PointerEvent::Kind::Move;
                    // Motion belongs to no button, so moves are reported as pointer 0, the one the
                    // left button uses, even while another button is held.
                    pointer.pointerId = 0;
                } else {
                    pointer.kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press
                                                                     : PointerEvent::Kind::Release;
                    // Left is pointer 0, right 1, middle 2.
                    pointer.pointerId = event.button.button == SDL_BUTTON_RIGHT    ? 1
                                        : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                                   : 0;
                }
                m_input->Push(pointer);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine
