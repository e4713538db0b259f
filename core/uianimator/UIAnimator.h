#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "core/uianimator/UIAnimState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IPostAnimation.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace BNCore {

// Plays named states of a UI element's animator and calls back once the state has finished. It also
// follows the animator into another listed state by itself, can make a state's position animation
// relative to where the element stood when the state began (or blend the first position in from
// there), and resumes the running state when the element is switched on again.
//
// The state is read in Update (before the frame's animation step); the position is adjusted in the
// animation step's post-animation callback, after every animator wrote its pose.
class UIAnimator : public BaseBehaviour, public engine::IPostAnimation {
public:
    using Callback = std::function<void()>;
    static constexpr float FIRST_FRAME_HACK_SECONDS = 0.02f;

    static void Reflect(engine::TypeInfo<UIAnimator>& t);

    // Plays a listed state. Refused (false; `onFinished` never called, any earlier callback kept)
    // when the animator is missing or disabled, the element is inactive, no listed state has the
    // name, or `checkIsPlayingFirst` is set and the state already plays on `layer`.
    bool PlayAnimation(const std::string& animationName, Callback onFinished = {}, float startTime = 0.0f,
                       bool checkIsPlayingFirst = false, float crossFade = 0.0f, int layer = 0);
    bool HasAnimationStateWithName(const std::string& stateName) const;
    // The active state's name; empty when none.
    std::string GetCurrentAnim() const;
    std::vector<UIAnimState>& GetAnimationList() { return m_animStates; }
    void AddState(const std::string& name);
    // Throws engine::Error for an index out of range.
    void ChangeAnimaState(int index, const std::string& animationName);
    void SetAnimator(engine::Animator* animator) { m_animator = animator; }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    // Calls and clears the finished callback when one is set.
    void AnimationFinished();

    void OnPostAnimation() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int NONE = -1;
    int FindState(const std::string& name) const;
    int FindStateByHash(int32_t hash);
    void Activate(int index);
    int32_t ActiveHash();

    std::vector<UIAnimState> m_animStates;
    engine::Ref<engine::Animator> m_animator;
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    engine::Vector3 m_startPosition;
    bool m_animStarted = false;
    Callback m_animFinishedCallback;
    int m_activeUIAnimState = NONE;    // index into m_animStates
    int m_incomingUIAnimState = NONE;  // index into m_animStates
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0.0f;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
    int m_layer = 0;
};

}  // namespace BNCore
