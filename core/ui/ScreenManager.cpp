/*
 * Keeps the open screens on a stack whose last entry is the top. Push, replace and pop are built
 * from shared steps: TakeTop moves a removed screen to the destroy queue, MakeScreen copies a
 * template under the root canvas, and Swap hides the old screen, shows the new one and empties the
 * queue. A root canvas must be set before the first screen is made, otherwise that screen gets no
 * parent.
 */
#include "core/ui/ScreenManager.h"

#include "core/ui/PopUpBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNUserInterface {

void ScreenManager::Reflect(engine::TypeInfo<ScreenManager>& t) {
    t.Field("m_canvas", &ScreenManager::m_canvas).Field("m_canvasScaler", &ScreenManager::m_canvasScaler);
}

void ScreenManager::SetRootCanvas(engine::Canvas* canvas) {
    m_canvas = canvas;
    m_canvasScaler = canvas ? canvas->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
}

engine::Vector2 ScreenManager::GetCanvasRefResolution() const {
    const engine::CanvasScaler* scaler = m_canvasScaler.Get();
    return scaler ? scaler->GetReferenceResolution() : engine::Vector2{};
}

engine::Vector2 ScreenManager::GetCanvasResolution() const {
    engine::Canvas* canvas = m_canvas.Get();
    return canvas ? canvas->GetSize() : engine::Vector2{};
}

Screen* ScreenManager::GetScreenModel(const std::string& path) {
    Screen* model = engine::Resources::Load<Screen>(path);
    if (!model) engine::Log::Warning("ScreenManager: no screen template at \"" + path + "\"");
    return model;
}

Screen* ScreenManager::GetCurrentScreen() const {
    return m_screenStack.empty() ? nullptr : m_screenStack.back().Get();
}

std::vector<Screen*> ScreenManager::GetScreenStack() const {
    std::vector<Screen*> stack;
    // An entry whose screen is gone comes out as null instead of being skipped, so indexes keep
    // matching stack levels.
    for (const engine::Ref<Screen>& screen : m_screenStack) stack.push_back(screen.Get());
    return stack;
}

Screen* ScreenManager::MakeScreen(const Screen* model) {
    engine::Canvas* canvas = m_canvas.Get();
    Screen* made = engine::Instantiate(model, canvas ? canvas->GetTransform() : nullptr);
    if (!made || !canvas) return made;
    // Screens and popups share the root canvas, drawn in sibling order: a screen made while a
    // popup is open (the game screen under the consent popup) goes below it, never over it.
    engine::Transform* root = canvas->GetTransform();
    for (int i = 0; i < root->GetChildCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child != made->GetTransform() && child->GetGameObject()->GetComponent<BNCore::PopUpBase>()) {
            // With a screen at 0, a popup at 1 and the new screen at 2, the new screen takes index
            // 1 and the popup ends up above it. Stopping at the first popup found puts the screen
            // below all of them.
            made->GetTransform()->SetSiblingIndex(i);
            break;
        }
    }
    return made;
}

// Only queues the screen, so the returned pointer can still be used for its sibling index; the
// caller must go on to Swap, which does the destroying. Null means an empty stack or an entry
// whose screen is already gone, and such an entry is removed all the same.
Screen* ScreenManager::TakeTop() {
    if (m_screenStack.empty()) return nullptr;
    Screen* top = m_screenStack.back().Get();
    m_screenStack.pop_back();
    if (top) m_screensToDestory.emplace_back(top);
    return top;
}

void ScreenManager::Swap(Screen* previous, Screen* next, bool disablePrevious) {
    // With disablePrevious false the previous screen is switched on, not left as it was.
    if (previous) previous->GetGameObject()->SetActive(!disablePrevious);
    if (next) next->GetGameObject()->SetActive(true);
    // Hiding comes first because destruction waits for the end of the frame, and a removed screen
    // would otherwise stay visible until then.
    for (engine::Ref<Screen>& queued : m_screensToDestory) {
        if (Screen* screen = queued.Get()) engine::Object::Destroy(screen->GetGameObject());
    }
    m_screensToDestory.clear();
}

Screen* ScreenManager::PushScreen(const std::string& screenDir, bool pushBehind, bool disablePreviousScreen) {
    return PushScreen(GetScreenModel(screenDir), pushBehind, disablePreviousScreen);
}

Screen* ScreenManager::PushScreen(const Screen* screen, bool pushBehind, bool disablePreviousScreen) {
    if (!screen) return nullptr;
    // Read before the new entry is added, since afterwards the current screen would be the new
    // one.
    Screen* previous = GetCurrentScreen();
    Screen* made = MakeScreen(screen);
    m_screenStack.emplace_back(made);
    // Taking the previous screen's sibling index draws the new screen beneath it, though on the
    // stack it is still the top.
    if (pushBehind && previous)
        made->GetTransform()->SetSiblingIndex(previous->GetTransform()->GetSiblingIndex());
    Swap(previous, made, disablePreviousScreen);
    return made;
}

Screen* ScreenManager::ReplaceScreen(const std::string& screenDir, bool pushBehind) {
    return ReplaceScreen(GetScreenModel(screenDir), pushBehind);
}

Screen* ScreenManager::ReplaceScreen(const Screen* screen, bool pushBehind) {
    // Tested before TakeTop, so a missing template cannot cost the stack its top screen.
    if (!screen) return nullptr;
    Screen* popped = TakeTop();
    Screen* made = MakeScreen(screen);
    if (pushBehind && popped)
        made->GetTransform()->SetSiblingIndex(popped->GetTransform()->GetSiblingIndex());
    m_screenStack.emplace_back(made);
    Swap(popped, made, true);
    return made;
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel) {
    return ReplaceScreenAtStackLevel(GetScreenModel(screenDir), stackLevel);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const Screen* screen, int stackLevel) {
    if (!screen) return nullptr;
    // The old top is noted before the stack is cut down. With three screens and level 1, the upper
    // two are queued, the bottom one stays and the new screen becomes the second entry. A level at
    // or above the stack's size removes nothing, so the call acts like a push that hides the old
    // top.
    Screen* previous = GetCurrentScreen();
    while (static_cast<int>(m_screenStack.size()) > stackLevel) TakeTop();
    Screen* made = MakeScreen(screen);
    m_screenStack.emplace_back(made);
    Swap(previous, made, true);
    return made;
}

Screen* ScreenManager::PopScreen() {
    Screen* popped = TakeTop();
    Screen* top = GetCurrentScreen();
    // Popping the last screen leaves top null, and Swap then only hides and destroys the popped
    // one.
    Swap(popped, top, true);
    return top;
}

}  // namespace BNUserInterface
