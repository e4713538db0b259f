#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/anim/StateHash.h"

namespace engine {

class AnimationClip;

// A layer's state as the animator reports it. An empty info (no state) has hashes 0.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;  // hash of "<layer name>.<state name>"
    float normalizedTime = 0;  // 0 at the start, 1 at the end; keeps growing past 1 while looping
    float length = 0;          // seconds of the state's clip; 0 without a clip or for an empty clip
    float speed = 1;
    bool loop = false;

    // The state's short name or "<layer>.<state>".
    bool IsName(std::string_view name) const {
        const int32_t hash = StateHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
};

// A clip playing on a layer: the current state's clip (a state without a clip has none).
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1;
};

}  // namespace engine
