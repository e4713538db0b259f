#pragma once
#include <memory>
#include <string>

#include "platform/input/InputSource.h"

struct SDL_Window;

namespace engine {

class World;

// Pointer events from the window (the mouse is pointer 0; SDL turns touches into mouse events).
class SdlInputSource : public InputSource {
public:
    void Push(const PointerEvent& event) { m_queue.push_back(event); }
    void Drain(std::vector<PointerEvent>& out) override {
        out.insert(out.end(), m_queue.begin(), m_queue.end());
        m_queue.clear();
    }

private:
    std::vector<PointerEvent> m_queue;
};

// The game's window with an OpenGL 3.3 core context, or the same offscreen (SDL's offscreen video
// driver gives a real GL context with no display). Both open one portrait size.
class Window {
public:
    // Null with `error` set when SDL or GL cannot start.
    static std::unique_ptr<Window> Open(bool headless, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the window's events: pointer events to the input source, minimise and restore as
    // pause, focus changes as focus; a close request is remembered.
    void PumpEvents(World& world);
    bool CloseRequested() const { return m_closeRequested; }
    void RequestClose() { m_closeRequested = true; }
    void Swap();
    // Shows or hides the pointer over the window (code sets it through Screen).
    void SetCursorVisible(bool visible);
    bool IsHeadless() const { return m_headless; }
    int Width() const;
    int Height() const;
    float Dpi() const { return m_dpi; }
    SDL_Window* Handle() const { return m_window; }
    // GL entry points, for the renderer.
    static void* GetProcAddress(const char* name);
    std::shared_ptr<SdlInputSource> Input() const { return m_input; }

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_headless = false;
    bool m_closeRequested = false;
    float m_dpi = 0.0f;
    std::shared_ptr<SdlInputSource> m_input = std::make_shared<SdlInputSource>();
};

}  // namespace engine
