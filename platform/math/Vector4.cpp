/*
 * Implements the Vector4 operations that need roots, clamping or an index check, following the
 * same pattern of squared-length comparisons and near-zero guards as the smaller vectors.
 */
#include "platform/math/Vector4.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"

namespace engine {

void Vector4::ThrowBadIndex(int index) {
    throw Error("Vector4 index " + std::to_string(index) + " is out of range (0..3)");
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            // This call throws, so control never runs off the end without a reference to return.
            ThrowBadIndex(index);
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    // Very short vectors give zero, since dividing by a tiny length would magnify rounding error
    // or produce NaN.
    return length > 1e-5f ? *this / length : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // An exact match returns before the division below, whatever the delta. A negative delta
    // otherwise skips the snap and steps away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    // Works per component, so the result may equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0)
    // give (1, 2, 0, 0).
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    // Guards the division by the squared length, which lets onNormal have a length other than 1.
    if (sqrLength < Mathf::Epsilon) return zero;
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

}  // namespace engine
