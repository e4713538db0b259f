/*
 * Checks parameters and layers as they are added to a controller, and finds parameters and states
 * by name hash. Both add methods validate first and append last, so an Error leaves the controller
 * as it was. They work on their own copy and compute its hashes from the names, replacing whatever
 * the caller had filled in.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>

#include "platform/anim/StateHash.h"
#include "platform/engine/Error.h"

namespace engine {

// Takes the hash of either the short name or the full path; the first match in list order is
// returned.
int AnimatorControllerLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (parameter.name.empty()) throw Error("a parameter needs a name");
    parameter.nameHash = StateHash(parameter.name);
    // Compares hashes, not names, because lookups see only the hash: two names that hash alike
    // could not be told apart later.
    if (FindParameter(parameter.nameHash) >= 0)
        throw Error("parameter '" + parameter.name + "' is declared twice");
    m_parameters.push_back(std::move(parameter));
}

void AnimatorController::AddLayer(AnimatorControllerLayer layer) {
    const std::string where = "layer '" + layer.name + "'";
    if (layer.name.empty()) throw Error("a layer needs a name");
    for (const AnimatorControllerLayer& other : m_layers) {
        if (other.name == layer.name) throw Error(where + " is declared twice");
    }
    if (layer.states.empty()) throw Error(where + " has no states");
    if (!std::isfinite(layer.weight)) throw Error(where + ": weight must be a finite number");
    const int count = static_cast<int>(layer.states.size());
    if (layer.defaultState < 0 || layer.defaultState >= count)
        throw Error(where + ": default state out of range");
    for (size_t i = 0; i < layer.states.size(); ++i) {
        AnimatorControllerState& state = layer.states[i];
        const std::string at = where + ", state '" + state.name + "'";
        if (state.name.empty()) throw Error(where + ": a state needs a name");
        state.nameHash = StateHash(state.name);
        // State "Idle" in layer "Base" gets the hash of "Base.Idle".
        state.fullPathHash = StateHash(layer.name + "." + state.name);
        // Looking at earlier states is enough, since each later one is compared with this one in
        // its turn.
        for (size_t j = 0; j < i; ++j) {
            if (layer.states[j].name == state.name) throw Error(at + " is declared twice");
        }
        // `next` is an index into this layer's states, with -1 for none: three states allow -1 to
        // 2.
        if (state.next >= count || state.next < -1) throw Error(at + ": next state out of range");
        if (state.next >= 0 && state.loop)
            throw Error(at + ": a looping state never ends, so it takes no next state");
        if (!std::isfinite(state.speed)) throw Error(at + ": speed must be a finite number");
    }
    m_layers.push_back(std::move(layer));
}

}  // namespace engine
