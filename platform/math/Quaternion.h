#pragma once
#include "platform/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Rotations follow the world convention (left-handed, +x right,
// +y up, +z forward): a positive angle about an axis turns clockwise when looking along the axis
// from its tip toward the origin, so a 90 degree turn about +y takes forward to right.
// Euler angles are in degrees and applied z first, then x, then y: Euler(x, y, z) == Euler(0, y, 0)
// * Euler(x, 0, 0) * Euler(0, 0, z). Read-back angles lie in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The default is the identity rotation, not the all-zero quaternion.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    // Checked: an index outside 0..3 throws engine::Error.
    float& operator[](int index);
    float operator[](int index) const;

    // Angles in degrees, each in [0, 360). Near x = +-90 (gimbal lock) z is reported as 0.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // The angle in degrees [0, 360) and unit axis of this rotation; the axis is +x for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation by `degrees` about `axis` (need not be unit length; identity for a zero axis).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }
    // The angle in degrees [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Normalised linear blend along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Constant-speed blend along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // The rotation that takes +z to `forward` and keeps +y as close to `up` as possible.
    // A zero forward gives identity; a forward parallel to up gives the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    // The shortest rotation taking direction `from` to direction `to` (identity if either is zero).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Turns `from` toward `to` by at most maxDegreesDelta, never past `to`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

private:
    [[noreturn]] static void ThrowBadIndex(int index);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}

// Rotates a point or direction (q is assumed to be unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

// Equal when the two describe (nearly) the same rotation with the same sign.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 0.999999f;
}

}  // namespace engine
