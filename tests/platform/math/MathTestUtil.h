/*
 * Gives gtest readable failure output and tolerant comparisons for vectors and rotations. The
 * PrintTo overloads sit in the same namespace as their types because gtest finds them by
 * argument-dependent lookup. The two predicates return an AssertionResult, so EXPECT_TRUE can
 * print the values that differ.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

// Vectors equal within `tolerance` per component.
inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-5f) {
    const engine::Vector3 d = a - b;
    // Written as "within tolerance" rather than "beyond it", so a NaN component makes the
    // comparison false and is reported as a failure.
    if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// The same rotation (q and -q count as the same) within `degrees`.
inline ::testing::AssertionResult SameRotation(engine::Quaternion a, engine::Quaternion b,
                                               float degrees = 1e-3f) {
    const float angle = engine::Quaternion::Angle(a, b);
    // A NaN angle fails this test too, and so ends in the failure message.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}
