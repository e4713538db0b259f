/*
 * Plays a shop item's states through its animator helper, looks and presses on separate layers.
 */
#include "game/shop/ShopItemAnimator.h"

#include "framework/extensions/AnimatorHelper.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void ShopItemAnimator::Reflect(engine::TypeInfo<ShopItemAnimator>& t) {
    t.Field("m_animatorHelper", &ShopItemAnimator::m_animatorHelper);
}

void ShopItemAnimator::PlayLook(const std::string& state) {
    // Recorded before the helper is checked, so GetLook answers the requested look even for an
    // item without an animator.
    m_look = state;
    if (BNGameplay::AnimatorHelper* helper = m_animatorHelper.Get()) helper->Play(state, {}, 0.0f, true);
}

void ShopItemAnimator::PlayPressed() {
    BNGameplay::AnimatorHelper* helper = m_animatorHelper.Get();
    if (!helper) return;
    try {
        // On its own layer the press leaves the current look playing, and m_look is not changed.
        helper->Play(ANIM_PRESSED, {}, 0.0f, false, 0.0f, PRESSED_LAYER);
    } catch (const engine::Error& error) {
        // An item authored without its press layer still works; it just does not bounce.
        engine::Log::Warning(std::string("ShopItemAnimator: ") + error.what());
    }
}
