/*
 * Implements the Vector2 operations that need roots, trigonometry, clamping or an index check.
 * Lengths are compared squared where possible, and a root is taken only once a division needs it.
 * Smoothing has no 2D version of its own: it runs through Vector3 with z at 0.
 */
#include "platform/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace engine {

void Vector2::ThrowBadIndex(int index) {
    throw Error("Vector2 index " + std::to_string(index) + " is out of range (0..1)");
}

float& Vector2::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    ThrowBadIndex(index);
}

float Vector2::operator[](int index) const {
    // Shares the checked lookup above; the cast only reads, so it also works on the constants.
    return const_cast<Vector2&>(*this)[index];
}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // The zero test keeps the division below from seeing a zero length. The sign test is needed
    // because squaring hides a negative delta, which moves away from the target: (0, 0) toward (3,
    // 4) by -5 gives (-3, -4).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 normal) {
    // Needs a unit normal: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return inDirection - 2.0f * Dot(normal, inDirection) * normal;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 for parallel vectors, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float crossZ = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(crossZ);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The 3D version updates its velocity by reference, so a widened copy goes in and is narrowed
    // back afterwards.
    Vector3 velocity3 = velocity;
    const Vector2 result = Vector3::SmoothDamp(current, target, velocity3, smoothTime, maxSpeed, deltaTime);
    velocity = velocity3;
    return result;
}

}  // namespace engine
