#pragma once
// Field forms of the math types, the authored curve and event bindings.
#include "platform/engine/EventBinding.h"
#include "platform/engine/FieldTraits.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/ColorUtility.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

namespace detail {
// [a, b, ...] of exactly `count` finite numbers.
void ReadFloats(const nlohmann::json& j, float* out, size_t count, const char* what);
void ReadNamedFloats(const nlohmann::json& j, float* out, const char* const* names, size_t count);
void WriteNamedFloats(nlohmann::ordered_json& out, const float* values, const char* const* names,
                      size_t count);

template <class V, size_t N>
struct FloatVectorTraits {
    static constexpr const char* NAMES[4] = {"x", "y", "z", "w"};
    static float* Data(V& v) { return &v.x; }
    static const float* Data(const V& v) { return &v.x; }
    static void Read(V& out, const nlohmann::json& j, ReadContext&) {
        ReadFloats(j, Data(out), N, "numbers");
    }
    static void Copy(const V& source, V& target, RemapContext&) { target = source; }
    static void ToRecord(const V& value, nlohmann::ordered_json& out) {
        WriteNamedFloats(out, Data(value), NAMES, N);
    }
    static void FromRecord(V& value, const nlohmann::json& j) { ReadNamedFloats(j, Data(value), NAMES, N); }
};
}  // namespace detail

template <>
struct FieldTraits<Vector2> : detail::FloatVectorTraits<Vector2, 2> {};
template <>
struct FieldTraits<Vector3> : detail::FloatVectorTraits<Vector3, 3> {};
template <>
struct FieldTraits<Vector4> : detail::FloatVectorTraits<Vector4, 4> {};

// Authored as Euler degrees [x, y, z] or a quaternion [x, y, z, w]; a record as {"x","y","z","w"}.
template <>
struct FieldTraits<Quaternion> : detail::FloatVectorTraits<Quaternion, 4> {
    static void Read(Quaternion& out, const nlohmann::json& j, ReadContext&);
};

// Authored as [r, g, b, a] (a optional) or an HTML colour text ("#RRGGBB", "#RRGGBBAA", a name).
template <>
struct FieldTraits<Color> {
    static void Read(Color& out, const nlohmann::json& j, ReadContext&);
    static void Copy(const Color& source, Color& target, RemapContext&) { target = source; }
    static void ToRecord(const Color& value, nlohmann::ordered_json& out);
    static void FromRecord(Color& value, const nlohmann::json& j);
};

template <>
struct FieldTraits<AnimationCurve> {
    static void Read(AnimationCurve& out, const nlohmann::json& j, ReadContext&) {
        out = AnimationCurve::FromJson(j);
    }
    static void Copy(const AnimationCurve& source, AnimationCurve& target, RemapContext&) { target = source; }
    static void ToRecord(const AnimationCurve& value, nlohmann::ordered_json& out) { out = value.ToJson(); }
    static void FromRecord(AnimationCurve& value, const nlohmann::json& j) {
        value = AnimationCurve::FromJson(j);
    }
};

// [{ "target": {"ref": 4, "component": "GameManager"}, "method": "StartGame", "arg": ... }]
template <>
struct FieldTraits<EventBinding> {
    static void Read(EventBinding& out, const nlohmann::json& j, ReadContext& context);
    static void Copy(const EventBinding& source, EventBinding& target, RemapContext& remap);
    static void ToRecord(const EventBinding&, nlohmann::ordered_json& out) { out = nullptr; }
    static void FromRecord(EventBinding&, const nlohmann::json&) {}
};

}  // namespace engine
