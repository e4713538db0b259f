/*
 * Plays animator states by name and tells the caller when a play is over. Play checks the request,
 * stores a record for the layer in m_animatorLayerDatas, lists the layer in m_activeKeys and
 * starts the animator. Update then polls the listed layers: it waits until the animator reports
 * the requested state, makes that the active one, and from the next update on tests whether it has
 * finished. Finishing takes the layer off the list but keeps its record, which OnEnable uses to
 * resume. The animator and the state list must be set before Play has any effect.
 */
#include "framework/extensions/AnimatorHelper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void AnimatorHelper::AnimationHelperState::Reflect(engine::TypeInfo<AnimationHelperState>& t) {
    t.Field("animationName", &AnimationHelperState::animationName);
}

int32_t AnimatorHelper::AnimationHelperState::Hash() {
    // -1 marks a hash not computed yet. A later change to animationName would not be noticed, so a
    // renamed state has to start again from -1.
    if (animationNameHash == -1) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

// The state is filed as next, not active: it becomes active only once Update sees the animator in
// it.
AnimatorHelper::LayerData::LayerData(AnimationHelperState state, Callback callback, float start)
    : animationCompleteCallback(std::move(callback)),
      startTime(start),
      nextAnimationState(std::move(state)) {}

void AnimatorHelper::LayerData::SetupNewActiveState(const AnimationHelperState& state) {
    // Copied before the reset below, because Update passes *nextAnimationState itself as state and
    // the reset destroys it.
    activeAnimationState = state;
    nextAnimationState.reset();
    currentlClipTime = startTime;
    animationFinished = false;
    animationStarted = true;
}

void AnimatorHelper::Reflect(engine::TypeInfo<AnimatorHelper>& t) {
    t.Field("m_continueAnimationOnEnable", &AnimatorHelper::m_continueAnimationOnEnable)
        .Field("m_turnOnAnimatorOnEnable", &AnimatorHelper::m_turnOnAnimatorOnEnable)
        .Field("m_animator", &AnimatorHelper::m_animator)
        .Field("m_animStates", &AnimatorHelper::m_animStates);
}

void AnimatorHelper::SetAnimator(engine::Animator* animator) {
    m_animator = animator;
}

engine::Animator* AnimatorHelper::GetAnimator() const {
    return m_animator.Get();
}

void AnimatorHelper::Awake() {
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void AnimatorHelper::OnEnable() {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    animator->SetEnabled(m_turnOnAnimatorOnEnable);
    if (!m_continueAnimationOnEnable) return;
    // Goes over the records and not m_activeKeys, so finished plays are restored too. With
    // currentlClipTime at 0.4 the state restarts at 0.4 and not from its beginning.
    for (auto& [layer, data] : m_animatorLayerDatas) {
        std::optional<AnimationHelperState>& state =
            data.activeAnimationState ? data.activeAnimationState : data.nextAnimationState;
        if (state && layer < animator->GetLayerCount())
            animator->Play(state->Hash(), layer, data.currentlClipTime);
    }
}

void AnimatorHelper::OnDisable() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

AnimatorHelper::AnimationHelperState* AnimatorHelper::FindState(const std::string& name) {
    for (AnimationHelperState& state : m_animStates)
        if (state.animationName == name) return &state;
    return nullptr;
}

void AnimatorHelper::Play(const std::string& animationName, Callback onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    engine::Animator* animator = m_animator.Get();
    if (!animator || !animator->IsEnabled()) return;
    if (layer < 0 || layer >= animator->GetLayerCount())
        throw engine::Error("AnimatorHelper::Play: the animator has no layer " + std::to_string(layer));
    // Returning here keeps the running play's record and callback; the new onFinished is dropped.
    if (checkIsPlayingFirst && animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName)) return;
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    AnimationHelperState* state = FindState(animationName);
    if (!state || !animator->HasState(layer, state->Hash())) return;
    PlayAnimationInternal(state, std::move(onFinished), startTime, crossFade, layer);
}

void AnimatorHelper::PlayAnimationInternal(const AnimationHelperState* state, Callback onFinished,
                                           float startTime, float crossfade, int layer) {
    if (!state) {
        if (onFinished) onFinished();
        return;
    }
    // A copy, because Hash() writes its cache and state is const.
    AnimationHelperState chosen = *state;
    m_animatorLayerDatas[layer] = LayerData(chosen, std::move(onFinished), startTime);
    // A layer is listed once at most, so Update handles it once per pass.
    if (std::find(m_activeKeys.begin(), m_activeKeys.end(), layer) == m_activeKeys.end())
        m_activeKeys.push_back(layer);
    if (crossfade > 0.0f)
        m_animator->CrossFade(chosen.Hash(), crossfade, layer, 0.0f);
    else
        m_animator->Play(chosen.Hash(), layer, startTime);
}

void AnimatorHelper::Update() {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // A copy: finishing removes keys and a callback may start another play.
    const std::vector<int> keys = m_activeKeys;
    for (int layer : keys) {
        auto found = m_animatorLayerDatas.find(layer);
        if (found == m_animatorLayerDatas.end() || layer >= animator->GetLayerCount()) continue;
        LayerData& data = found->second;
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        data.currentlClipTime = info.normalizedTime;
        // While a play is pending no finish test is made, so the old state running out during a
        // crossfade cannot complete the new play.
        if (data.nextAnimationState) {
            if (info.shortNameHash == data.nextAnimationState->Hash())
                data.SetupNewActiveState(*data.nextAnimationState);
            continue;
        }
        if (!CheckLayerFinished(layer, data, info.shortNameHash, info.normalizedTime))
            CheckLayerStarted(data, info.shortNameHash);
    }
}

bool AnimatorHelper::CheckLayerFinished(int layer, LayerData& data, int32_t currentHash,
                                        float normalisedTime) {
    if (data.animationFinished) return false;
    const std::vector<engine::AnimatorClipInfo> clips = m_animator->GetCurrentAnimatorClipInfo(layer);
    // No clip counts as length 0, which finishes the play at once instead of leaving the callback
    // waiting.
    const float length = clips.empty() || !clips.front().clip ? 0.0f : clips.front().clip->GetLength();
    const int32_t activeHash = data.activeAnimationState ? data.activeAnimationState->Hash() : -1;
    // Any one of the three ends the play. With a 2-second clip in the active state, time 0.6 goes
    // on and 1.0 finishes; a change of state finishes it at either time.
    if (!(length <= std::numeric_limits<float>::epsilon() || normalisedTime >= 1.0f ||
          currentHash != activeHash))
        return false;
    // Flag and key are settled before the callback, so a Play made inside it can list the layer
    // again without having it removed afterwards.
    data.animationFinished = true;
    m_activeKeys.erase(std::remove(m_activeKeys.begin(), m_activeKeys.end(), layer), m_activeKeys.end());
    // Held in a local so the function survives its own run even if it replaces the record.
    Callback callback = std::move(data.animationCompleteCallback);
    data.animationCompleteCallback = nullptr;
    if (callback) callback();  // last: it may replace this layer's record
    return true;
}

void AnimatorHelper::CheckLayerStarted(LayerData& data, int32_t currentHash) {
    const int32_t activeHash = data.activeAnimationState ? data.activeAnimationState->Hash() : -1;
    if (currentHash == activeHash) return;
    for (AnimationHelperState& state : m_animStates)
        if (state.Hash() == currentHash) {
            data.SetupNewActiveState(state);
            return;
        }
}

// Hashes are filled in up front. Records of running plays hold copies of their states, so a new
// list does not change them.
void AnimatorHelper::SetStates(const std::vector<std::string>& names) {
    m_animStates.clear();
    for (const std::string& name : names) {
        AnimationHelperState state{name, -1};
        state.Hash();
        m_animStates.push_back(std::move(state));
    }
}

void AnimatorHelper::ChangeAnimaState(int index, const std::string& animationName) {
    if (index < 0 || index >= static_cast<int>(m_animStates.size()))
        throw engine::Error("AnimatorHelper::ChangeAnimaState: no state at index " + std::to_string(index));
    // Replacing the whole entry also resets the hash; with the old one kept, the old state would
    // still be played.
    m_animStates[static_cast<size_t>(index)] = {animationName, -1};
}

// Looks at the list only; Play may still refuse the name if the layer lacks it.
bool AnimatorHelper::HasAnimationStateWithName(const std::string& animationName) const {
    return std::any_of(m_animStates.begin(), m_animStates.end(),
                       [&](const AnimationHelperState& s) { return s.animationName == animationName; });
}

std::vector<std::string> AnimatorHelper::GetAnimationList() const {
    std::vector<std::string> names;
    for (const AnimationHelperState& state : m_animStates) names.push_back(state.animationName);
    return names;
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    auto found = m_animatorLayerDatas.find(layer);
    // A fresh play has no active state until Update confirms it, so the name is empty for that
    // time. After a finish the name remains.
    if (found == m_animatorLayerDatas.end() || !found->second.activeAnimationState) return {};
    return found->second.activeAnimationState->animationName;
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    engine::Animator* animator = m_animator.Get();
    return animator ? animator->GetCurrentAnimatorStateInfo(layer).normalizedTime : 0.0f;
}

void AnimatorHelper::SetAnimatorSpeed(float speed) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(speed);
}

void AnimatorHelper::StopAnimator() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

// The parameter setters drop the value when there is no animator; nothing is kept for a later
// SetAnimator.
void AnimatorHelper::SetBool(const std::string& name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

void AnimatorHelper::SetInt(const std::string& name, int value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetInt(name, value);
}

void AnimatorHelper::SetFloat(const std::string& name, float value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(name, value);
}

void AnimatorHelper::SetTrigger(const std::string& name) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

}  // namespace BNGameplay
