/*
 * Drives an animator through a list of named states and corrects the element's local position
 * after each animation step. PlayAnimation only records a request: the state becomes "incoming",
 * and Update makes it active once the animator reports that state's hash. From then on Update
 * watches for the end, fires the callback and follows the animator into other listed states.
 * OnPostAnimation runs between OnEnable and OnDisable and uses the start position and flags that
 * PlayAnimation or Activate left behind. Both indexes point into m_animStates, so the list must
 * not shrink or be reordered while one is set.
 */
#include "core/uianimator/UIAnimator.h"

#include <utility>

#include "platform/anim/Animators.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/math/Mathf.h"

namespace BNCore {

void UIAnimator::Reflect(engine::TypeInfo<UIAnimator>& t) {
    t.Field("m_animStates", &UIAnimator::m_animStates)
        .Field("m_animator", &UIAnimator::m_animator)
        .Field("m_useFirstFrameHack", &UIAnimator::m_useFirstFrameHack)
        .Field("m_continueAnimationOnEnable", &UIAnimator::m_continueAnimationOnEnable)
        .Field("m_turnOnAnimatorOnEnable", &UIAnimator::m_turnOnAnimatorOnEnable);
}

void UIAnimator::Awake() {
    // An animator that is already assigned wins over the one found on the same object.
    if (!m_animator) m_animator = GetGameObject()->GetComponent<engine::Animator>();
}

void UIAnimator::Start() {
    if (engine::Animator* animator = m_animator.Get(); animator && m_useFirstFrameHack)
        animator->Update(FIRST_FRAME_HACK_SECONDS);
}

void UIAnimator::OnEnable() {
    GetWorld()->Service<engine::Animators>().AddPostAnimation(this);
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // With the flag off this switches the animator off, and PlayAnimation then refuses until
    // something enables it.
    animator->SetEnabled(m_turnOnAnimatorOnEnable);
    // Resumes at the normalized time Update last saw: 0.4 continues 40% into the clip.
    if (m_activeUIAnimState != NONE && m_continueAnimationOnEnable)
        animator->Play(m_animStates[static_cast<size_t>(m_activeUIAnimState)].GetHash(), m_layer,
                       m_currentClipTime);
}

void UIAnimator::OnDisable() {
    GetWorld()->Service<engine::Animators>().RemovePostAnimation(this);
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

// Linear search by exact name; with duplicate names the first entry wins.
int UIAnimator::FindState(const std::string& name) const {
    for (size_t i = 0; i < m_animStates.size(); ++i) {
        if (m_animStates[i].animationName == name) return static_cast<int>(i);
    }
    return NONE;
}

// Not const because GetHash may fill in an entry's cached hash.
int UIAnimator::FindStateByHash(int32_t hash) {
    for (size_t i = 0; i < m_animStates.size(); ++i) {
        if (m_animStates[i].GetHash() == hash) return static_cast<int>(i);
    }
    return NONE;
}

int32_t UIAnimator::ActiveHash() {
    return m_activeUIAnimState == NONE ? UIAnimState::NO_HASH
                                       : m_animStates[static_cast<size_t>(m_activeUIAnimState)].GetHash();
}

// Makes a listed state the active one and arms the finish check again. The start position and
// callback stay as PlayAnimation left them, also when Update calls this to follow the animator.
// The index must be valid.
void UIAnimator::Activate(int index) {
    const UIAnimState& state = m_animStates[static_cast<size_t>(index)];
    m_activeUIAnimState = index;
    m_isRelativePosition = state.isPositionRelative;
    m_isOverrideFirstPosition = state.overrideFirstPosition;
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

bool UIAnimator::PlayAnimation(const std::string& animationName, Callback onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    engine::Animator* animator = m_animator.Get();
    // Every refusal comes before the first member is changed, so a refused call leaves the running
    // state and its callback untouched.
    if (!animator || !animator->IsEnabled()) return false;
    if (layer < 0 || layer >= animator->GetLayerCount()) return false;
    if (checkIsPlayingFirst && animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName))
        return false;
    const engine::GameObject* object = GetGameObject();
    if (!object->IsActiveSelf() || !object->IsActiveInHierarchy()) return false;
    const int index = FindState(animationName);
    if (index == NONE) return false;

    const UIAnimState& state = m_animStates[static_cast<size_t>(index)];
    m_incomingUIAnimState = index;
    // An earlier callback that has not fired yet is replaced here without being called.
    m_animFinishedCallback = std::move(onFinished);
    // Taken before the new state can write a position; OnPostAnimation offsets or blends from this
    // point.
    m_startPosition = GetTransform()->GetLocalPosition();
    m_isRelativePosition = state.isPositionRelative;
    m_isOverrideFirstPosition = state.overrideFirstPosition;
    m_layer = layer;
    // A cross fade does not use startTime; only the direct Play does.
    if (crossFade > 0.0f) {
        animator->CrossFade(animationName, crossFade, layer);
    } else {
        animator->Play(animationName, layer, startTime);
    }
    m_currentClipTime = 0.0f;
    // Until Activate sets this, OnPostAnimation keeps the blend factor at 0, which holds the
    // element at its start position.
    m_animStarted = false;
    return true;
}

void UIAnimator::Update() {
    engine::Animator* animator = m_animator.Get();
    if (!animator || m_layer >= animator->GetLayerCount()) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(m_layer);
    m_currentClipTime = info.normalizedTime;

    // The animator may still report the previous state for a while after the request. Returning
    // here keeps that state's progress from firing the new callback, so a finish is noticed one
    // Update after activation at the earliest.
    if (m_incomingUIAnimState != NONE) {
        if (info.shortNameHash == m_animStates[static_cast<size_t>(m_incomingUIAnimState)].GetHash()) {
            Activate(m_incomingUIAnimState);
            m_incomingUIAnimState = NONE;
        }
        return;
    }

    if (!m_activeAnimHasFinished) {
        // A state without a clip (or with an empty one) has no length and is done once seen.
        const bool noLength = info.length <= engine::Mathf::Epsilon;
        // A normalized time of 1 is one full pass, so a looping state counts as finished after its
        // first loop. Leaving the active state early also counts as finished.
        if (noLength || info.normalizedTime >= 1.0f || info.shortNameHash != ActiveHash()) {
            // Set before the callback runs, so one activation reports its end once.
            m_activeAnimHasFinished = true;
            AnimationFinished();
            // The callback may have destroyed the element; nothing of it may be used after that.
            if (!IsAlive()) return;
        }
    }

    if (info.shortNameHash != ActiveHash()) {
        // A state that is not in the list leaves the old index active, with its finish already
        // reported.
        if (const int index = FindStateByHash(info.shortNameHash); index != NONE) Activate(index);
    }
}

void UIAnimator::OnPostAnimation() {
    // Only while the state is what the animator plays: once it moved on to a state that writes no
    // position, adding the start again every frame would walk the element away.
    engine::Animator* playing = m_animator.Get();
    // The incoming state goes first because PlayAnimation has already replaced the flags and start
    // position with those meant for it.
    const int index = m_incomingUIAnimState != NONE ? m_incomingUIAnimState : m_activeUIAnimState;
    if (!playing || index == NONE || m_layer >= playing->GetLayerCount() ||
        playing->GetCurrentAnimatorStateInfo(m_layer).shortNameHash !=
            m_animStates[static_cast<size_t>(index)].GetHash())
        return;
    // Relative wins when both flags are set. With a start of (100, 0, 0) and an animated position
    // of (5, 0, 0) the element lands on (105, 0, 0).
    if (m_isRelativePosition) {
        engine::Transform* transform = GetTransform();
        transform->SetLocalPosition(transform->GetLocalPosition() + m_startPosition);
    } else if (m_isOverrideFirstPosition) {
        engine::Transform* transform = GetTransform();
        float t = 0.0f;
        if (m_animStarted)
            t = engine::Mathf::Clamp01(playing->GetCurrentAnimatorStateInfo(m_layer).normalizedTime);
        // The blend runs from the start to the animated position over one pass: at a normalized
        // time of 0.25 the element is a quarter of the way, from 1 on it follows the animation
        // alone.
        transform->SetLocalPosition(engine::Vector3::Lerp(m_startPosition, transform->GetLocalPosition(), t));
    }
}

bool UIAnimator::HasAnimationStateWithName(const std::string& stateName) const {
    return FindState(stateName) != NONE;
}

std::string UIAnimator::GetCurrentAnim() const {
    return m_activeUIAnimState == NONE ? std::string()
                                       : m_animStates[static_cast<size_t>(m_activeUIAnimState)].animationName;
}

void UIAnimator::AddState(const std::string& name) {
    // Names stay unique here, since FindState would never reach a second entry.
    if (FindState(name) != NONE) return;
    UIAnimState state;
    state.animationName = name;
    m_animStates.push_back(state);
}

void UIAnimator::ChangeAnimaState(int index, const std::string& animationName) {
    if (index < 0 || static_cast<size_t>(index) >= m_animStates.size())
        throw engine::Error("UIAnimator::ChangeAnimaState: no state at index " + std::to_string(index));
    m_animStates[static_cast<size_t>(index)].animationName = animationName;
    // Without this reset GetHash would keep returning the old name's hash, and Update would wait
    // for the wrong state.
    m_animStates[static_cast<size_t>(index)].animationNameHash = UIAnimState::NO_HASH;
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(speed);
}

void UIAnimator::StopAnimator() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

void UIAnimator::AnimationFinished() {
    if (!m_animFinishedCallback) return;
    // Moved out and cleared before the call, so a callback that starts another animation can set
    // its own callback without losing it afterwards.
    Callback callback = std::move(m_animFinishedCallback);
    m_animFinishedCallback = nullptr;
    callback();
}

}  // namespace BNCore
