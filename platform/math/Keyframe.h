#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time) on either side of
// the key; an infinite tangent makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue, float in = 0.0f, float out = 0.0f)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}
};

constexpr bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
           a.outTangent == b.outTangent;
}

}  // namespace engine
