#pragma once
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "core/ui/Screen.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace BNUserInterface {

// The stack of full-screen views under the root canvas: a new screen is made from a template as a
// child of the canvas and hides the one below; popping destroys the top and shows the one below.
// Screens taken off the stack are destroyed at the end of the frame.
class ScreenManager : public BNCore::MonoSingleton<ScreenManager> {
public:
    static void Reflect(engine::TypeInfo<ScreenManager>& t);

    void SetRootCanvas(engine::Canvas* canvas);
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    // Zero without a root canvas (or scaler).
    engine::Vector2 GetCanvasRefResolution() const;
    engine::Vector2 GetCanvasResolution() const;
    // The Screen of the template at a resource path; none when nothing (or no screen) is there.
    static Screen* GetScreenModel(const std::string& path);

    // Each returns the new screen; none (stack unchanged) for a missing template.
    Screen* PushScreen(const std::string& screenDir, bool pushBehind = false,
                       bool disablePreviousScreen = true);
    Screen* PushScreen(const Screen* screen, bool pushBehind = false, bool disablePreviousScreen = true);
    Screen* ReplaceScreen(const std::string& screenDir, bool pushBehind = false);
    Screen* ReplaceScreen(const Screen* screen, bool pushBehind = false);
    Screen* ReplaceAllScreens(const std::string& screenDir) {
        return ReplaceScreenAtStackLevel(screenDir, 0);
    }
    Screen* ReplaceAllScreens(const Screen* screen) { return ReplaceScreenAtStackLevel(screen, 0); }
    Screen* ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel);
    Screen* ReplaceScreenAtStackLevel(const Screen* screen, int stackLevel);
    // The new top; none when the stack is (or becomes) empty.
    Screen* PopScreen();

    // Bottom first.
    std::vector<Screen*> GetScreenStack() const;
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    Screen* GetCurrentScreen() const;

protected:
    void Init() override {}

private:
    Screen* MakeScreen(const Screen* model);
    Screen* TakeTop();
    void Swap(Screen* previous, Screen* next, bool disablePrevious);

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    std::vector<engine::Ref<Screen>> m_screenStack;
    std::vector<engine::Ref<Screen>> m_screensToDestory;
};

}  // namespace BNUserInterface
