/*
 * Stores keyframes in time order and interpolates between them, with conversion to and from JSON.
 * Constructors, SetKeys and AddKey all keep the vector sorted, which the binary searches in
 * Evaluate and AddKey depend on. The factories and FromJson build a key list and pass it through
 * the sorting constructor. Malformed JSON and bad indices end in an engine Error.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"

namespace engine {

namespace {

// Strictly less, as the sort and searches require; keys with equal times count as equivalent.
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

[[noreturn]] void ThrowKeyError(std::size_t index, const std::string& message) {
    throw Error("AnimationCurve key " + std::to_string(index) + ": " + message);
}

// A required or optional number member of key `index`; tangents may also be "Infinity"/"-Infinity".
float ReadNumber(const nlohmann::json& key, std::size_t index, const char* name, bool required,
                 bool infinityAllowed) {
    const auto member = key.find(name);
    if (member == key.end()) {
        if (required) ThrowKeyError(index, std::string("\"") + name + "\" is missing");
        return 0.0f;
    }
    // Any other text falls through to the number check below and is reported as a wrong type.
    if (infinityAllowed && member->is_string()) {
        const std::string& text = member->get_ref<const std::string&>();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    if (!member->is_number()) {
        ThrowKeyError(index, std::string("\"") + name + "\" must be a number, not " + member->type_name());
    }
    // Narrowing happens before the finite test, so a number that fits a double but not a float,
    // such as 1e39, is rejected too.
    const auto value = static_cast<float>(member->get<double>());
    if (!std::isfinite(value)) {
        ThrowKeyError(index, std::string("\"") + name + "\" is not a finite float (" + member->dump() + ")");
    }
    return value;
}

nlohmann::json TangentJson(float tangent) {
    // JSON has no literal for infinity and the library would write null, so the sign is kept as
    // text that ReadNumber accepts.
    if (std::isinf(tangent)) return tangent > 0.0f ? "Infinity" : "-Infinity";
    return tangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stability matters for equal times: their given order decides which value is reached from the
    // left and which one starts the next segment.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    m_keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    // Must come first, because front and back are undefined on an empty vector.
    if (m_keys.empty()) return 0.0f;
    const Keyframe& first = m_keys.front();
    const Keyframe& last = m_keys.back();
    // NaN reads as before the start rather than propagating.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // first.time < time < last.time, so k1 exists and k0.time <= time < k1.time.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // With keys at 0, 1, 1 and 2, time 1 gives the key at 2 as next and the second key at 1 as k0.
    // The two times therefore always differ and dt is above zero.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time, while s below runs from 0 to 1 over the segment, so
    // they are scaled by its length.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // An infinite tangent makes a step: hold the earlier value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    // Cubic Hermite weights. For flat keys (0, 0) and (2, 10) at time 0.5, s is 0.25 and h01 is
    // 0.15625, giving 1.5625 where a straight line would give 2.5.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto position = std::lower_bound(m_keys.begin(), m_keys.end(), key, EarlierKey);
    // The lower bound is the first key not earlier than the new one, so a key with the same time
    // can only be found here.
    if (position != m_keys.end() && position->time == key.time) return -1;
    // Taken before the insert, which may invalidate the iterator.
    const auto index = position - m_keys.begin();
    m_keys.insert(position, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    // Called only for its range check, which throws before erase could receive a bad iterator.
    GetKey(index);
    m_keys.erase(m_keys.begin() + index);
}

const Keyframe& AnimationCurve::GetKey(int index) const {
    if (index < 0 || index >= Length()) {
        throw Error("AnimationCurve key index " + std::to_string(index) + " is out of range (" +
                    std::to_string(m_keys.size()) + " keys)");
    }
    return m_keys[static_cast<std::size_t>(index)];
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float dt = timeEnd - timeStart;
    // From (0, 0) to (2, 10) the slope is 5, and equal tangents at both ends reduce the cubic to a
    // line. Equal times would divide by zero, so they get slope 0 and the curve jumps from the
    // first value to the second.
    const float slope = dt != 0.0f ? (valueEnd - valueStart) / dt : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw Error(std::string("AnimationCurve must be an object with a \"keys\" array, not ") +
                    json.type_name());
    }
    const auto keys = json.find("keys");
    if (keys == json.end()) throw Error("AnimationCurve: \"keys\" is missing");
    if (!keys->is_array()) {
        throw Error(std::string("AnimationCurve: \"keys\" must be an array, not ") + keys->type_name());
    }
    std::vector<Keyframe> parsed;
    parsed.reserve(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& key = (*keys)[i];
        if (!key.is_object()) ThrowKeyError(i, std::string("must be an object, not ") + key.type_name());
        // C++ leaves the evaluation order of these arguments open, so when several members are
        // bad, which one the error names is not fixed.
        parsed.emplace_back(ReadNumber(key, i, "time", true, false), ReadNumber(key, i, "value", true, false),
                            ReadNumber(key, i, "inTangent", false, true),
                            ReadNumber(key, i, "outTangent", false, true));
    }
    return AnimationCurve(std::move(parsed));
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& key : m_keys) {
        keys.push_back({{"time", key.time},
                        {"value", key.value},
                        {"inTangent", TangentJson(key.inTangent)},
                        {"outTangent", TangentJson(key.outTangent)}});
    }
    // The inner braces make a name and value pair; the library turns a list of such pairs into an
    // object, not an array.
    return {{"keys", std::move(keys)}};
}

}  // namespace engine
