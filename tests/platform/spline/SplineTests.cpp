// Splines: evaluation by fraction of length, tangents, lengths, nearest points, world space.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Mathf.h"
#include "platform/spline/SplineContainer.h"
#include "tests/support/TestWorld.h"

using engine::BezierKnot;
using engine::Quaternion;
using engine::Spline;
using engine::SplineContainer;
using engine::Vector3;

namespace {

// Compares the distance between the two points, so `tolerance` bounds the whole error and not each
// axis. The vectors are printed because the distance alone would not tell which way a result is
// off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR((actual - expected).Magnitude(), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The usual four-point Bezier approximation of a quarter of the unit circle.
Spline QuarterCircle() {
    // This is 4/3 * (sqrt(2) - 1), which puts the middle of the curve on the circle. Handles are
    // offsets from their knot: {0, k, 0} at (1, 0, 0) gives the control point (1, k, 0).
    const float k = 0.5522847f;
    return Spline(
        {BezierKnot({1, 0, 0}, {0, -k, 0}, {0, k, 0}), BezierKnot({0, 1, 0}, {k, 0, 0}, {-k, 0, 0})});
}

TEST(SplineShape, StraightSplineIsEvenInTAndPointsAlongItself) {
    // Zero handles: the curve's own parameter runs unevenly, t does not.
    const Spline line({BezierKnot({0, 0, 0}), BezierKnot({10, 0, 0})});
    EXPECT_NEAR(line.GetLength(), 10.0f, 1e-3f);
    ExpectNear(line.EvaluatePosition(0.0f), {0, 0, 0}, 1e-6f);
    // With zero handles x = 10 * (3u^2 - 2u^3), so a raw parameter of 0.25 would land at 1.5625.
    // Measuring by length gives 2.5.
    ExpectNear(line.EvaluatePosition(0.25f), {2.5f, 0, 0}, 0.02f);
    ExpectNear(line.EvaluatePosition(0.5f), {5, 0, 0}, 0.02f);
    ExpectNear(line.EvaluatePosition(1.0f), {10, 0, 0}, 1e-5f);
    // A fraction beyond 1 is clamped to the end of the spline.
    ExpectNear(line.EvaluatePosition(7.0f), {10, 0, 0}, 1e-5f);
    // The plain derivative is zero at both ends when the handles are zero, yet a unit direction is
    // still expected there.
    for (float t : {0.0f, 0.5f, 1.0f}) ExpectNear(line.EvaluateTangent(t), {1, 0, 0}, 1e-5f);
}

TEST(SplineShape, CurvedSplineLengthPointsTangentsAndNearest) {
    const Spline arc = QuarterCircle();
    const float r = std::sqrt(0.5f);
    EXPECT_NEAR(arc.GetLength(), engine::Mathf::PI / 2.0f, 2e-3f);
    ExpectNear(arc.EvaluatePosition(0.5f), {r, r, 0}, 2e-3f);
    ExpectNear(arc.EvaluateTangent(0.0f), {0, 1, 0}, 1e-5f);
    ExpectNear(arc.EvaluateTangent(0.5f), {-r, r, 0}, 5e-3f);

    Vector3 nearest;
    // The result is the fraction of length and the point comes back through the pointer. (2, 2)
    // lies on the diagonal, so its nearest point is halfway along the arc.
    EXPECT_NEAR(arc.GetNearestPoint({2, 2, 0}, &nearest), 0.5f, 2e-3f);
    ExpectNear(nearest, {r, r, 0}, 2e-3f);
    // From here the closest place is the first knot, so the answer is fraction 0.
    EXPECT_NEAR(arc.GetNearestPoint({5, -1, 0}, &nearest), 0.0f, 1e-4f);
    ExpectNear(nearest, {1, 0, 0}, 1e-4f);
}

TEST(SplineShape, SeveralCurvesOpenAndClosed) {
    Spline square(
        {BezierKnot({0, 0, 0}), BezierKnot({2, 0, 0}), BezierKnot({2, 2, 0}), BezierKnot({0, 2, 0})});
    EXPECT_EQ(square.CurveCount(), 3);
    EXPECT_NEAR(square.GetLength(), 6.0f, 1e-3f);
    // Half of 6 units is 3: the first side of 2, then 1 up the second side.
    ExpectNear(square.EvaluatePosition(0.5f), {2, 1, 0}, 0.02f);
    square.SetClosed(true);
    EXPECT_EQ(square.CurveCount(), 4);
    EXPECT_NEAR(square.GetLength(), 8.0f, 1e-3f);
    // Closing adds a fourth side from the last knot to the first. Half of 8 units is 4, which ends
    // on the third knot.
    ExpectNear(square.EvaluatePosition(0.5f), {2, 2, 0}, 1e-3f);
    // The spline is still closed, so the new knot splits the closing side. Its 2 units give way to
    // two sides of sqrt(2^2 + 1^2) = sqrt(5) each.
    square.Add(BezierKnot({-2, 1, 0}));
    EXPECT_NEAR(square.GetLength(), 6.0f + 2.0f * std::sqrt(5.0f), 1e-3f) << "edits re-measure";

    // One knot makes no curve: the length is 0 and the fraction has no effect. A spline without
    // knots has no point to return and throws instead.
    const Spline single({BezierKnot({3, 4, 5})});
    EXPECT_EQ(single.EvaluatePosition(0.7f), Vector3(3, 4, 5));
    EXPECT_FLOAT_EQ(single.GetLength(), 0.0f);
    EXPECT_THROW(Spline().EvaluatePosition(0.5f), engine::Error);
    EXPECT_THROW(Spline().GetNearestPoint({0, 0, 0}), engine::Error);
    // Five knots have indices 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(square.GetKnot(5), engine::Error);
    EXPECT_THROW(square.Insert(-1, BezierKnot()), engine::Error);
}

class SplineContainerTest : public TestWorld {};

TEST_F(SplineContainerTest, AnswersInWorldSpaceAndIsNamedAndDestroyedThroughItsObject) {
    SplineContainer* container =
        SplineContainer::Create("Road", Spline({BezierKnot({0, 0, 0}), BezierKnot({10, 0, 0})}));
    container->GetTransform()->SetPosition({0, 0, 5});
    container->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));  // +x turns to -z
    EXPECT_EQ(container->GetName(), "Road");
    // The local end (10, 0, 0) turns to (0, 0, -10), and the offset of 5 brings it to z = -5. The
    // tangent is turned but not moved.
    ExpectNear(container->EvaluatePosition(1.0f), {0, 0, -5}, 1e-4f);
    ExpectNear(container->EvaluateTangent(0.5f), {0, 0, -1}, 1e-4f);
    EXPECT_NEAR(container->GetLength(), 10.0f, 1e-3f);
    Vector3 nearest;
    // In world space the road runs from z = 5 to z = -5, so the origin is its midpoint and the
    // nearest place to a point straight above it.
    EXPECT_NEAR(container->GetNearestPoint({0, 3, 0}, &nearest), 0.5f, 1e-3f);
    ExpectNear(nearest, {0, 0, 0}, 0.02f);
    // Length is measured in world space, so a scale of 2 doubles it.
    container->GetTransform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(container->GetLength(), 20.0f, 2e-3f);

    int changes = 0;
    auto subscription = container->Changed().Subscribe([&] { ++changes; });
    // The return value is the new spline's index; the one given to Create has index 0. With two
    // splines, index 2 is already out of range.
    EXPECT_EQ(container->AddSpline(QuarterCircle()), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(container->GetSpline(2), engine::Error);
    EXPECT_THROW(container->EvaluatePosition(0.5f, -1), engine::Error);

    // The reference does not keep its target alive: it turns false once the object has been
    // destroyed and a step has run.
    const engine::Ref<SplineContainer> ref = container;
    engine::Object::Destroy(container->GetGameObject());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(World().FindGameObject("Road"), nullptr);
}

}  // namespace
