#pragma once
#include <functional>
#include <string>

#include "core/events/CoreEvents.h"
#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace BNCore {

class UIAnimator;

// A dialog made from a template on top of everything under the root canvas, counted while open,
// closed with its "Outro" animation (when it has one) and a closed callback that runs once. Its
// intro is the entry state of the template's animator, so it plays as soon as the popup exists.
class PopUpBase : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";
    static constexpr const char* CLOSE_TYPE_CLOSE = "Close";

    static void Reflect(engine::TypeInfo<PopUpBase>& t);

    // Loads the template at `path` (under assets/Resources) and shows it as below.
    template <class T>
    static T* ShowPopup(const std::string& path, Callback closedCallback = {});
    // Makes a copy of `popupTemplate` under the root canvas, drawn on top, and sets it up. None,
    // with nothing made, counted or announced, when there is no root canvas or the template has no T.
    template <class T>
    static T* ShowPopup(const engine::GameObject* popupTemplate, Callback closedCallback = {});

    // Closes the popup: plays the sound list's ButtonNegative on the sound-effects channel, then with
    // an "Outro" state closes after it finished; otherwise at once (the closed callback runs before
    // Close returns). An "Outro" the animator refuses closes it at once too. A popup that is closing
    // ignores further calls (and plays nothing).
    void Close();
    // For a close button: marks the analytics event closed by "Close" (unless marked), then closes.
    void OnClosedPopUpPressed();
    // Opens the popup's analytics event when none is open.
    void CreateSchema();
    int GetSchemaKey() const { return m_analyticSchemaKey; }
    bool IsClosing() const { return m_closing; }

    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }
    static int NumPopupsActive();

    virtual bool AllowHardBackButtonPress() const { return true; }

protected:
    void OnDestroy() override;

private:
    static bool CanShow(const engine::GameObject* popupTemplate);
    static engine::GameObject* MakeInstance(const engine::GameObject* popupTemplate);
    void InitialiseBase(Callback closedCallback);
    void HandleBackPressed();
    void FinishClose(Callback callback);
    std::string PopupTypeName() const;

    Callback m_closedcallback;
    engine::Ref<UIAnimator> m_uiAnimator;
    int m_analyticSchemaKey = -1;
    bool m_counted = false;
    bool m_closing = false;
    engine::Subscription m_backPressed;
};

template <class T>
T* PopUpBase::ShowPopup(const std::string& path, Callback closedCallback) {
    return ShowPopup<T>(engine::Resources::Load<engine::GameObject>(path), std::move(closedCallback));
}

template <class T>
T* PopUpBase::ShowPopup(const engine::GameObject* popupTemplate, Callback closedCallback) {
    static_assert(std::is_base_of_v<PopUpBase, T>, "ShowPopup of a popup type");
    if (!CanShow(popupTemplate) || !popupTemplate->GetComponent<T>()) return nullptr;
    engine::GameObject* instance = MakeInstance(popupTemplate);
    T* popup = instance->GetComponent<T>();
    CoreEvents::SendPopupShownEvent(popup);
    popup->InitialiseBase(std::move(closedCallback));
    return popup;
}

}  // namespace BNCore
