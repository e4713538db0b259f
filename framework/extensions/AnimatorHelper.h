#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Animator;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Plays named animator states and calls back once a play has finished (its clip ended, it has no
// length, or the layer moved on to another state). One play record per layer; a new play on a layer
// drops the callback still waiting there, uncalled.
class AnimatorHelper : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    struct AnimationHelperState {
        static void Reflect(engine::TypeInfo<AnimationHelperState>& t);
        std::string animationName;
        int32_t animationNameHash = -1;  // -1 until first asked for, then cached
        int32_t Hash();
        const std::string& ToString() const { return animationName; }
    };

    struct LayerData {
        LayerData() = default;
        LayerData(AnimationHelperState state, Callback callback, float start);
        void SetupNewActiveState(const AnimationHelperState& state);

        std::optional<AnimationHelperState> activeAnimationState;
        Callback animationCompleteCallback;
        float currentlClipTime = 0.0f;
        float startTime = 0.0f;
        std::optional<AnimationHelperState> nextAnimationState;
        bool animationFinished = false;
        bool animationStarted = false;
    };

    static void Reflect(engine::TypeInfo<AnimatorHelper>& t);

    // Does nothing (and never calls back) when the animator is missing or off, the object is inactive,
    // `checkIsPlayingFirst` finds the state already playing, or the name is not among the states or on
    // the layer. Throws engine::Error for a layer the animator does not have.
    void Play(const std::string& animationName, Callback onFinished = {}, float startTime = 0.0f,
              bool checkIsPlayingFirst = false, float crossFade = 0.0f, int layer = 0);
    void SetStates(const std::vector<std::string>& names);
    // Throws engine::Error for an index outside the states.
    void ChangeAnimaState(int index, const std::string& animationName);
    bool HasAnimationStateWithName(const std::string& animationName) const;
    std::vector<std::string> GetAnimationList() const;
    const std::vector<AnimationHelperState>& AnimStates() const { return m_animStates; }
    void SetAnimator(engine::Animator* animator);
    engine::Animator* GetAnimator() const;
    // The active state's name; empty when the layer has no record or no active state.
    std::string GetCurrentStateName(int layer = 0) const;
    // 0 without an animator; throws engine::Error for a bad layer.
    float GetCurrentStateNormalisedTime(int layer) const;
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    // The helper exposes no parameter list of its own: always none.
    const std::vector<engine::AnimatorParameter>* GetAnimatorParameters() const { return nullptr; }

    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayAnimationInternal(const AnimationHelperState* state, Callback onFinished, float startTime,
                               float crossfade, int layer);
    // True when the play finished now (the callback has run and `data` may have been replaced).
    bool CheckLayerFinished(int layer, LayerData& data, int32_t currentHash, float normalisedTime);
    void CheckLayerStarted(LayerData& data, int32_t currentHash);
    AnimationHelperState* FindState(const std::string& name);

    engine::Ref<engine::Animator> m_animator;
    std::vector<AnimationHelperState> m_animStates;
    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;
};

}  // namespace BNGameplay
