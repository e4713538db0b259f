#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/Keyframe.h"

namespace engine {

// An authored curve: keys sorted by time, cubic Hermite between neighbours, held flat before the
// first key and after the last. An empty curve evaluates to 0.
//
// JSON form: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]} with the
// tangents optional (default 0). An infinite tangent is written as the text "Infinity" or
// "-Infinity". Other members of a key are ignored.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in any order; they are sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index, or -1 (and adds nothing) when a key
    // already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Checked: a bad index throws engine::Error.
    void RemoveKey(int index);
    const Keyframe& GetKey(int index) const;
    const Keyframe& operator[](int index) const { return GetKey(index); }
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(m_keys.size()); }

    // A straight line through (t0, v0) and (t1, v1).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` from t0 to t1.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Throws engine::Error naming the key and member when the input is malformed: not an object,
    // no "keys" array, a key that is not an object, a missing or non-numeric time or value, a
    // non-numeric tangent, or a non-finite number.
    static AnimationCurve FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
