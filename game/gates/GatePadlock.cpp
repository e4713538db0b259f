/*
 * Drives the padlock's three animation states through an animator helper. Start shows it locked;
 * PlayOpen plays the particle and the unlock animation, then hides the padlock and reports back to
 * the caller.
 */
#include "game/gates/GatePadlock.h"

#include <utility>

#include "framework/extensions/AnimatorHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/ParticleSystem.h"

void GatePadlock::Reflect(engine::TypeInfo<GatePadlock>& t) {
    t.Field("m_animatorHelper", &GatePadlock::m_animatorHelper)
        .Field("m_lockParticle", &GatePadlock::m_lockParticle)
        .Method("PlayLocked", &GatePadlock::PlayLocked)
        .Method("PlayHidden", &GatePadlock::PlayHidden);
}

void GatePadlock::Start() {
    PlayLocked();
}

void GatePadlock::PlayLocked() {
    if (BNGameplay::AnimatorHelper* helper = m_animatorHelper.Get()) helper->Play(ANIM_LOCKED);
}

void GatePadlock::PlayHidden() {
    if (BNGameplay::AnimatorHelper* helper = m_animatorHelper.Get()) helper->Play(ANIM_HIDDEN);
}

void GatePadlock::PlayOpen(Callback onFinished) {
    if (engine::ParticleSystem* particle = m_lockParticle.Get()) particle->Play();
    BNGameplay::AnimatorHelper* helper = m_animatorHelper.Get();
    if (!helper) {
        // Nothing to watch: a padlock without its animation must not hold the gates shut forever.
        engine::Log::Warning("GatePadlock: no animator helper; the padlock opens at once");
        // Runs before PlayOpen returns, so the caller must have its own state ready before asking
        // for the opening.
        if (onFinished) onFinished();
        return;
    }
    const engine::Ref<GatePadlock> self(this);
    helper->Play(ANIM_UNLOCK, [self, onFinished = std::move(onFinished)] {
        // Only the hiding needs the padlock: `onFinished` is called even if the padlock has gone
        // by then, so whoever waits for the opening can go on.
        if (GatePadlock* padlock = self.Get()) padlock->PlayHidden();
        if (onFinished) onFinished();
    });
}
