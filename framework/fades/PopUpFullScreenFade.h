#pragma once
#include <functional>

#include "core/ui/PopUpBase.h"
#include "platform/engine/Ref.h"

namespace BNCore {
class UIAnimator;
}

namespace BNGameplay {

// A popup that covers the whole screen with fade animations: in, then (for a full fade) out again.
class PopUpFullScreenFade : public BNCore::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_FADE_IN = "FadeIn";
    static constexpr const char* ANIM_FADE_OUT = "FadeOut";

    static void Reflect(engine::TypeInfo<PopUpFullScreenFade>& t);

    // Fades in, calls `afterFadeInCallback`, fades out, then calls `finishedCallBack` and closes.
    // Ignored while a full fade is running.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack = {});
    // Fades in, then calls back.
    void DoUpFade(Callback afterFadeInCallback);
    // Fades out, calls back, then closes the popup (`close`) or destroys its object.
    void DoDownFade(Callback afterFadeInCallback, bool close = true);

    bool IsDoingFade() const { return m_doingFade; }

private:
    // False (with a message) when the animator is missing or refuses the state.
    bool Play(const char* state, Callback onFinished);

    engine::Ref<BNCore::UIAnimator> m_animator;
    bool m_doingFade = false;
};

}  // namespace BNGameplay
