/*
 * Covers the two, three and four component vectors together, since they share conventions and
 * convert into one another. Vector equality is itself tolerant, so the EXPECT_EQ checks on whole
 * vectors accept small rounding errors, while checks on single components are exact. The later
 * tests step damped motion over time, feeding the returned position and the velocity into the next
 * call.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector, EqualityIsApproximate) {
    // A difference of about 1e-6 counts as equal and 1e-4 does not, so == suits comparing results
    // but not detecting tiny changes.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_FALSE(Vector4(0, 0, 0, 1) == Vector4(0, 0, 0, 1.001f));
}

TEST(Vector, CrossFollowsTheLeftHandedFrame) {
    // Same cyclic order as x cross y gives z; swapping the operands flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector, ConversionsBetweenSizes) {
    const Vector3 lifted = Vector2(1, 2);
    EXPECT_EQ(lifted.z, 0.0f);
    const Vector2 flattened = Vector3(1, 2, 3);
    EXPECT_EQ(flattened, Vector2(1, 2));
    const Vector4 homogeneous = Vector3(1, 2, 3);
    // The implicit conversion sets w to 0, so a matrix treats the result as a direction and drops
    // translation. A point needs w = 1 given explicitly.
    EXPECT_EQ(homogeneous.w, 0.0f);
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector, IndexingIsChecked) {
    Vector3 v(1, 2, 3);
    // Indexing returns a reference, so writing through it changes the member.
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW(v[3], engine::Error);
    EXPECT_THROW(Vector2()[-1], engine::Error);
    EXPECT_THROW(Vector4()[4], engine::Error);
}

TEST(Vector, NormalizedOfATinyVectorIsZero) {
    EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
    // Below a small length the direction is mostly noise, so zero is returned instead of a unit
    // vector; callers must be ready for that.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::zero);
}

TEST(Vector, AnglesUnsignedAndSigned) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    // The looser tolerance is needed because acos is steep near 1: a tiny rounding error in the
    // cosine becomes a visible angle for parallel vectors.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 1, 0), Vector3(2, 2, 0)), 0.0f, 1e-2f);
    // A zero vector has no direction; the angle is defined as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Forward turns to right about +y: positive, matching a positive rotation about +y.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // In the plane, counter-clockwise is positive, so right to up is +90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(Vector, StepsAndProjections) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The step is longer than the remaining distance, so it stops at the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3(2, 2, 2));
    // The axis need not be of unit length: dot 8 divided by squared length 4 gives 2 times (0, 2,
    // 0). A zero axis would divide by 0, so it yields the zero vector.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    // Only the part along the normal flips, turning the downward -1 into +1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot) {
    // Runs once unlimited and once capped; at 4 units per second the distance of about 11.8 takes
    // roughly three seconds, well within the ten simulated.
    for (const float maxSpeed : {engine::Mathf::Infinity, 4.0f}) {
        Vector3 position(10, -5, 2);
        Vector3 velocity;
        // Start minus target is (10, -6, 2), the direction used below to tell which side of the
        // target the position is on.
        const Vector3 target(0, 1, 0);
        float previousDistance = Vector3::Distance(position, target);
        for (int step = 0; step < 600; ++step) {
            position = Vector3::SmoothDamp(position, target, velocity, 0.3f, maxSpeed, 1.0f / 60.0f);
            const float distance = Vector3::Distance(position, target);
            // The small slack absorbs rounding once the position has all but settled.
            ASSERT_LE(distance, previousDistance + 1e-6f) << "step " << step;
            // Never crosses to the far side of the target.
            ASSERT_GE(Vector3::Dot(position - target, Vector3(10, -6, 2)), -1e-4f) << "step " << step;
            previousDistance = distance;
        }
        EXPECT_TRUE(Near(position, target, 1e-3f));
    }
}

TEST(Vector, SmoothDampRespectsMaxSpeed) {
    Vector2 position(100, 0);
    Vector2 velocity;
    for (int step = 0; step < 60; ++step) {
        // A smoothing time of 0.1 would otherwise bring the position close to zero within this
        // second, so it is the speed cap that holds it at 95 or above.
        position = Vector2::SmoothDamp(position, Vector2::zero, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    }
    // One second at 5 units per second at most.
    EXPECT_GE(position.x, 95.0f - 0.01f);
    // Makes sure the cap slows the motion without stopping it.
    EXPECT_LT(position.x, 100.0f);
}
