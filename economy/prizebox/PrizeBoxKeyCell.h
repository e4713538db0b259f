#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace BNCore {
class UIAnimator;
}

// One key icon of the prize box.
class PrizeBoxKeyCell : public engine::Behaviour {
public:
    static constexpr const char* ANIM_KEY_IDLE = "PrizeChest-KeyIdle";
    static constexpr const char* ANIM_KEY_AWARDED = "PrizeChest-KeyAwarded";
    static constexpr const char* ANIM_KEY_LOCKED = "PrizeChest-KeyLocked";
    static constexpr const char* ANIM_KEY_UNLOCKED = "PrizeChest-KeyUnlocked";

    static void Reflect(engine::TypeInfo<PrizeBoxKeyCell>& t);

    void UseKey();
    void ShowKey();
    // Plays "PrizeChest-KeyAwarded"; when it has finished, the key sound and `callBack`.
    void PlayRewardedAnim(std::function<void()> callBack);
    void PlayLockedAnim();
    void PlayUnlockedAnim();

private:
    engine::Ref<BNCore::UIAnimator> m_anim;
};
