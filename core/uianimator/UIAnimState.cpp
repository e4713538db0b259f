/*
 * Lists the reflected fields of one animator state and caches the hash of its name, computing it
 * whenever the stored value is NO_HASH; the hash itself is not reflected.
 */
#include "core/uianimator/UIAnimState.h"

#include "platform/anim/Animator.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void UIAnimState::Reflect(engine::TypeInfo<UIAnimState>& t) {
    t.Field("animationName", &UIAnimState::animationName)
        .Field("isPositionRelative", &UIAnimState::isPositionRelative)
        .Field("overrideFirstPosition", &UIAnimState::overrideFirstPosition);
}

int32_t UIAnimState::GetHash() {
    if (animationNameHash == NO_HASH) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

}  // namespace BNCore
