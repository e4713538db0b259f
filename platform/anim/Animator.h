#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimPose.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorLayerPlayer.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/StateHash.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/math/Mathf.h"

namespace engine {

template <class T>
class TypeInfo;

// Which clock drives an animator: the game's scaled time, or real time (UI that must move while
// the game is paused).
enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };
std::span<const EnumName<AnimatorUpdateMode>> EnumNames(AnimatorUpdateMode);

// Runs an AnimatorController on its object: every layer plays one state (or cross-fades between
// two); the states' clips write local position, rotation, scale, UI colour and alpha and active
// flags of the object and of objects below it, and call animation events on the object's
// components. The Animators service evaluates it in the frame's animation step while it is
// enabled on an active object; Update(dt) advances it by hand. Authored fields: "m_controller"
// ({"asset": "<path>"}), "m_updateMode" ("Normal" or "UnscaledTime").
//
// A disabled animator (or one on an inactive object) is not evaluated and refuses Play and
// CrossFade; it keeps its states, so it goes on where it stopped when enabled again.
class Animator : public Behaviour {
public:
    // The hash of a state, layer or parameter name (see StateHash).
    static constexpr int32_t StringToHash(std::string_view name) { return StateHash(name); }
    static void Reflect(TypeInfo<Animator>& t);

    const std::shared_ptr<AnimatorController>& GetController() const { return m_controller; }
    // Every layer restarts in its default state and parameters take their defaults.
    void SetController(std::shared_ptr<AnimatorController> controller);
    AnimatorUpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    // Multiplies the time of every layer; 0 freezes the animation (it is still written each frame).
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed);

    int GetLayerCount() const;
    // Throws engine::Error for a layer out of range.
    const std::string& GetLayerName(int layer) const;
    // -1 when no layer has the name.
    int GetLayerIndex(std::string_view name) const;
    // The first layer always counts fully; the others override the layers below by their weight.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches `layer` (-1: the first layer that has the state) to the state at once. The default
    // `normalizedTime` keeps a state that is already playing where it is and starts another from
    // its beginning; any other value starts there (clamped to 0..1 for non-looping states).
    // An unknown state or layer leaves everything as it was, with a warning in the log.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    // Fades from the current state to `state` over `normalizedDuration` × the length of the state
    // being left, the new state starting at `normalizedTimeOffset`. The state being left stays the
    // current one (GetCurrentAnimatorStateInfo) until the fade ends; the incoming one is
    // GetNextAnimatorStateInfo meanwhile. A zero duration plays at once.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);

    // Whether `layer` has a state with this short-name or full-path hash (false for a bad layer).
    bool HasState(int layer, int32_t stateHash) const;
    // These throw engine::Error for a layer out of range.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state fading in; an empty info when the layer is not cross-fading.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The current state's clip; empty for a state without a clip.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // Advances by `deltaTime` seconds now and writes the result, as the frame step does (nothing
    // when the animator is disabled or its object inactive).
    void Update(float deltaTime);

    // Parameters of the controller. An unknown name, or a value of the wrong kind, is ignored with
    // a warning; reading one gives 0 / false. Bool and trigger parameters accept each other's calls.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

protected:
    using Behaviour::Update;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Animators;
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // Advances and writes; the Animators service calls it with the frame's time.
    void Evaluate(float deltaTime);
    void EnsureBuilt() const;
    const AnimatorLayerPlayer& LayerAt(int layer) const;
    // The layer to play `hash` on, or -1 (with a warning) when there is none.
    int ResolveLayer(int32_t hash, int layer, std::string_view name) const;
    void Enter(int32_t hash, std::string_view name, int layer, float normalizedTime, float fade,
               bool crossFade);
    AnimatorStateInfo InfoOf(const AnimatorLayerPlayer& player, const AnimatorLayerPlayer::Playback& p) const;
    // The parameter called `name` when it is of `kind` (bool and trigger match each other); null,
    // with a warning, otherwise.
    ParameterValue* FindParameter(const std::string& name, AnimatorParameterType kind) const;
    void Dispatch(const AnimationEvent& event);
    std::string Describe() const;

    std::shared_ptr<AnimatorController> m_controller;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    float m_speed = 1.0f;

    // Runtime state, made from the controller on first use (and again when it changes).
    mutable std::shared_ptr<AnimatorController> m_built;  // the controller the runtime was made from
    mutable std::vector<AnimatorLayerPlayer> m_layers;
    mutable std::vector<float> m_weights;
    mutable std::vector<ParameterValue> m_parameters;
    AnimPose m_result;
    AnimPose m_layerPose;
    AnimPose m_fadePose;
};

}  // namespace engine
