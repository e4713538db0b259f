#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Asset.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorControllerState {
    std::string name;
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;             // hash of "<layer name>.<state name>"
    std::shared_ptr<AnimationClip> clip;  // none: a state of length 0 that animates nothing
    bool loop = false;
    float speed = 1.0f;
    int next = -1;  // index of the state a non-looping state goes to when it ends; -1 stays
};

struct AnimatorControllerLayer {
    std::string name;
    float weight = 1.0f;  // the first layer always counts fully
    int defaultState = 0;
    std::vector<AnimatorControllerState> states;

    // The index of the state whose short or full-path hash is `hash`; -1 when none.
    int FindState(int32_t hash) const;
};

// The state machine an Animator runs: parameters and layers of named states. Loaded from
// assets/Resources/<path>.controller.json (see AnimatorControllerReader) or built in code.
class AnimatorController : public Asset {
public:
    const std::vector<AnimatorParameter>& GetParameters() const { return m_parameters; }
    const std::vector<AnimatorControllerLayer>& GetLayers() const { return m_layers; }
    // -1 when no parameter has the name's hash.
    int FindParameter(int32_t nameHash) const;

    // Builders; each checks what it adds and throws engine::Error on a duplicate name, a layer
    // without states, a bad default or next-state index, or a next state on a looping state.
    // Hashes are filled in from the names.
    void AddParameter(AnimatorParameter parameter);
    void AddLayer(AnimatorControllerLayer layer);

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorControllerLayer> m_layers;
};

}  // namespace engine
