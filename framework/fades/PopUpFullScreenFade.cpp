/*
 * Plays fade states on an animator and starts each next step from the previous animation's
 * finished callback. DoFade chains in, out and idle under the m_doingFade flag, while DoUpFade and
 * DoDownFade play one half each and neither read nor set that flag. The chained steps reach the
 * popup through a Ref, because the caller's callbacks may destroy it on the way.
 */
#include "framework/fades/PopUpFullScreenFade.h"

#include <memory>
#include <utility>

#include "core/uianimator/UIAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void PopUpFullScreenFade::Reflect(engine::TypeInfo<PopUpFullScreenFade>& t) {
    t.Inherit<BNCore::PopUpBase>().Field("m_animator", &PopUpFullScreenFade::m_animator);
}

bool PopUpFullScreenFade::Play(const char* state, Callback onFinished) {
    BNCore::UIAnimator* animator = m_animator.Get();
    if (animator && animator->PlayAnimation(state, std::move(onFinished))) return true;
    engine::Log::Error(std::string("PopUpFullScreenFade: cannot play \"") + state + "\" on " +
                       GetGameObject()->GetName());
    return false;
}

void PopUpFullScreenFade::DoFade(Callback afterFadeInCallback, Callback finishedCallBack) {
    if (m_doingFade) return;
    m_doingFade = true;
    engine::Ref<PopUpFullScreenFade> self(this);
    // Shared because the outer lambda's captures are const when it runs: it could not move the
    // callback into the inner lambda, only copy it.
    auto finished = std::make_shared<Callback>(std::move(finishedCallBack));
    const bool playing = Play(ANIM_FADE_IN, [self, afterFadeIn = std::move(afterFadeInCallback), finished] {
        // Runs before the popup is looked up, so the caller's step happens even if the popup is
        // already gone.
        if (afterFadeIn) afterFadeIn();
        PopUpFullScreenFade* popup = self.Get();
        if (!popup) return;
        popup->Play(ANIM_FADE_OUT, [self, finished] {
            PopUpFullScreenFade* popup = self.Get();
            if (!popup) return;
            popup->Play(ANIM_IDLE, {});
            // Reset before the finished callback, so IsDoingFade already reads false inside it.
            popup->m_doingFade = false;
            if (*finished) (*finished)();
            // Looked up again, since the callback just run may have destroyed the popup.
            if (PopUpFullScreenFade* still = self.Get()) still->Close();
        });
    });
    // A fade that cannot start must not block every later one.
    if (!playing) m_doingFade = false;
}

void PopUpFullScreenFade::DoUpFade(Callback afterFadeInCallback) {
    Play(ANIM_FADE_IN, std::move(afterFadeInCallback));
}

void PopUpFullScreenFade::DoDownFade(Callback afterFadeInCallback, bool close) {
    engine::Ref<PopUpFullScreenFade> self(this);
    Play(ANIM_FADE_OUT, [self, callback = std::move(afterFadeInCallback), close] {
        if (callback) callback();
        PopUpFullScreenFade* popup = self.Get();
        if (!popup) return;
        if (close)
            popup->Close();
        else
            engine::Object::Destroy(popup->GetGameObject());
    });
}

}  // namespace BNGameplay
