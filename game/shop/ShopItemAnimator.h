#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace BNGameplay {
class AnimatorHelper;
}

namespace engine {
template <class T>
class TypeInfo;
}

// The looks of a shop item: idle, shining idle, disabled and hidden on layer 0, the press on layer 1.
class ShopItemAnimator : public engine::Behaviour {
public:
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_IDLE_SHINE = "Idle_Shine";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* ANIM_PRESSED = "Pressed";
    static constexpr const char* ANIM_HIDDEN = "Hidden";
    static constexpr int PRESSED_LAYER = 1;

    static void Reflect(engine::TypeInfo<ShopItemAnimator>& t);

    // A look on layer 0; one already playing is not restarted.
    void PlayLook(const std::string& state);
    void PlayPressed();
    // The look last asked for (empty before the first).
    const std::string& GetLook() const { return m_look; }

private:
    engine::Ref<BNGameplay::AnimatorHelper> m_animatorHelper;
    std::string m_look;
};
