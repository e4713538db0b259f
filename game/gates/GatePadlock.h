#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class ParticleSystem;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {
class AnimatorHelper;
}

// The padlock on a stage's end gates: locked until the gates-unlock sequence plays its opening,
// after which it hides and calls back.
class GatePadlock : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_LOCKED = "Locked";
    static constexpr const char* ANIM_UNLOCK = "Unlock";
    static constexpr const char* ANIM_HIDDEN = "Hidden";

    static void Reflect(engine::TypeInfo<GatePadlock>& t);

    // The lock particle and "Unlock"; when it has finished, "Hidden", then `onFinished`.
    void PlayOpen(Callback onFinished);
    void PlayLocked();
    void PlayHidden();

protected:
    void Start() override;

private:
    engine::Ref<BNGameplay::AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::ParticleSystem> m_lockParticle;
};
