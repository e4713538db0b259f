// The editable Bezier spline: evaluation, arc-length distribution, sampling and handle modes.
#include <gtest/gtest.h>

#include <vector>

#include "framework/splines/Spline.h"
#include "framework/splines/SplineTypes.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

using BNGameplay::Spline;
using engine::Vector3;
using Mode = Spline::BezierControlPointMode;

namespace {

// Indices divisible by 3 are joints, which the curve passes through, and the points between them
// are handles. One curve needs 4 points and each further curve adds 3.
class SplineTest : public TestWorld {
protected:
    // Expects 3n + 1 points. Reset leaves 4 and each added curve brings 3 more, so 7 points take
    // one addition; with another count, some points would keep places that the caller did not
    // give.
    Spline* Make(std::vector<Vector3> points, Vector3 at = Vector3::zero) {
        auto* object = engine::GameObject::Create("Spline");
        object->GetTransform()->SetPosition(at);
        auto* spline = object->AddComponent<Spline>();
        spline->Reset();
        // Built through its own edits: curves added, then the joints placed before the handles (a
        // joint carries its handles). Points are given in world space, as an editor hands them.
        while (spline->ControlPointCount() < static_cast<int>(points.size())) spline->AddPointAtIndex(1);
        // Pass 0 places the joints and pass 1 the handles. In a single pass, placing joint 3 would
        // shift handle 2 after it had been set.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < static_cast<int>(points.size()); ++i)
                if ((i % 3 == 0) == (pass == 0)) spline->SetControlPoint(i, points[static_cast<size_t>(i)]);
        return spline;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Two straight curves along x: the first 3 long, the second 1 long.
std::vector<Vector3> Uneven() {
    // The handles divide each curve into thirds, which makes x linear in the curve's own t: 3t on
    // the first and 3 + t on the second. The tests can therefore expect exact values.
    return {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3 + 1.0f / 3, 0, 0}, {3 + 2.0f / 3, 0, 0},
            {4, 0, 0}};
}

TEST_F(SplineTest, DefaultsAndCurveCounts) {
    auto* spline = engine::GameObject::Create("S")->AddComponent<Spline>();
    EXPECT_EQ(spline->ControlPointCount(), 4);
    EXPECT_EQ(spline->CurveCount(), 1);
    ExpectNear(spline->GetPoint(0.0f), {1, 0, 0});
    ExpectNear(spline->GetPoint(1.0f), {4, 0, 0});
    Spline* seven = Make(Uneven());
    // Without distribution each curve takes an equal share of t, so 0.5 is the joint, although it
    // lies at three quarters of the length.
    EXPECT_EQ(seven->CurveCount(), 2);
    ExpectNear(seven->GetPoint(0.5f), {3, 0, 0});  // the end of the first curve
}

TEST_F(SplineTest, DistributedEvaluationReachesTheJointAtItsShareOfTheLength) {
    Spline* spline = Make(Uneven());
    spline->CalculateDistribution();
    ASSERT_EQ(spline->SegmentDistribution().size(), 2u);
    // The first curve has 3 of the 4 units of length, so it ends at t = 0.75, and t = 0.375 is its
    // middle, x = 1.5.
    EXPECT_NEAR(spline->SegmentDistribution()[0], 0.75f, 1e-3f);
    spline->SetDistributedEvaluation(true);
    ExpectNear(spline->GetPoint(0.75f), {3, 0, 0});
    ExpectNear(spline->GetPoint(0.375f), {1.5f, 0, 0});
    // The larger t is given first, and the length still comes out positive.
    EXPECT_NEAR(spline->GetLengthApproximately(1.0f, 0.0f), 4.0f, 1e-3f);
}

TEST_F(SplineTest, PointsAreWorldUnlessTheSplineIsInWorldSpace) {
    // The object's position (0, 5, 0) is taken off when points are stored and added again when
    // they are evaluated. In world space the stored values are used as they are.
    Spline* spline = Make(Uneven(), {0, 5, 0});
    ExpectNear(spline->GetControlPoint(0), {0, -5, 0});  // stored local to the object
    ExpectNear(spline->GetPoint(0.0f), {0, 0, 0});
    spline->SetInWorldSpace(true);
    ExpectNear(spline->GetPoint(0.0f), {0, -5, 0});
}

TEST_F(SplineTest, ClosestPointSamplesBelowOne) {
    // Step sizes stay between 0.001 and 0.2. An accuracy of 2 gives the same 0.2 as zero and
    // negative ones.
    EXPECT_FLOAT_EQ(Spline::AccuracyToStepSize(0), 0.2f);
    EXPECT_FLOAT_EQ(Spline::AccuracyToStepSize(-3), 0.2f);
    EXPECT_FLOAT_EQ(Spline::AccuracyToStepSize(10000), 0.001f);
    EXPECT_FLOAT_EQ(Spline::AccuracyToStepSize(2), 0.2f);
    EXPECT_EQ(Spline::StepsBelow(1.0f, 0.01f), 100);
    Spline* spline = Make(Uneven());
    float t = -1.0f;
    // Past the end: the last sample is t = 0.99, never 1.
    const Vector3 nearest = spline->FindClosestPoint({10, 0, 0}, t);
    EXPECT_NEAR(t, 0.99f, 1e-4f);
    EXPECT_LT(nearest.x, 4.0f);
    spline->FindClosestPoint({1, 1, 0}, t);
    // x = 1 is a third of the first curve, which covers half of t, hence 1/6. The tolerance is the
    // distance between two samples.
    EXPECT_NEAR(t, 1.0f / 6.0f, 0.01f);
}

TEST_F(SplineTest, MovingAJointCarriesItsHandles) {
    Spline* spline = Make(Uneven());
    // The joint moves by (0, 2, 0), and the handles on both sides move by the same amount.
    spline->SetControlPoint(3, {3, 2, 0});
    ExpectNear(spline->GetControlPoint(2), {2, 2, 0});
    ExpectNear(spline->GetControlPoint(4), {3 + 1.0f / 3, 2, 0});
}

TEST_F(SplineTest, MovingTheFirstJointOfALoopCarriesTheSeam) {
    Spline* spline = Make(Uneven());
    // Closing the loop moves the last point onto the first but leaves handle 5 where it was, at x
    // = 3 + 2/3, as its position after the next move shows.
    spline->SetLoop(true);
    ExpectNear(spline->GetControlPoint(6), {0, 0, 0});
    spline->SetControlPoint(0, {0, 1, 0});
    ExpectNear(spline->GetControlPoint(1), {1, 1, 0});
    ExpectNear(spline->GetControlPoint(5), {3 + 2.0f / 3, 1, 0});
    ExpectNear(spline->GetControlPoint(6), {0, 1, 0});
}

TEST_F(SplineTest, HandleModesKeepTheOtherHandleInLine) {
    Spline* spline = Make(Uneven());
    spline->SetControlPointMode(3, Mode::Mirrored);
    // Mirrored reflects the handle through the joint: 2 * (3, 0, 0) - (2, 1, 0) = (4, -1, 0).
    spline->SetControlPoint(2, {2, 1, 0});  // the handle before the joint
    ExpectNear(spline->GetControlPoint(4), {4, -1, 0});
    // A handle answers with the mode of its joint.
    EXPECT_EQ(spline->GetControlPointMode(4), Mode::Mirrored);

    spline->SetControlPointMode(3, Mode::Aligned);
    // Aligned copies the direction but not the length. Handle 2 is about 1.414 from the joint and
    // ends at x = 1.586, where mirroring would put it at 1.
    spline->SetControlPoint(4, {5, 0, 0});  // after the joint: the one before follows, keeping its length
    const Vector3 before = spline->GetControlPoint(2);
    EXPECT_NEAR(before.y, 0.0f, 1e-4f);
    EXPECT_NEAR(before.x, 3.0f - Vector3::Distance({3, 0, 0}, {2, 1, 0}), 1e-3f);
    // The open ends have no other handle to keep.
    spline->SetControlPointMode(0, Mode::Mirrored);
    spline->SetControlPoint(1, {1, 3, 0});
    ExpectNear(spline->GetControlPoint(1), {1, 3, 0});
}

TEST_F(SplineTest, AddPointAtIndexSplitsACurveAndRefusesBadIndices) {
    auto* spline = engine::GameObject::Create("S")->AddComponent<Spline>();
    // With a single curve, indices 0 and 2 are ignored without an error, while reading a point
    // past the end, as below, throws.
    spline->AddPointAtIndex(0);
    spline->AddPointAtIndex(2);
    EXPECT_EQ(spline->ControlPointCount(), 4);
    spline->AddPointAtIndex(1);
    EXPECT_EQ(spline->ControlPointCount(), 7);
    EXPECT_EQ(spline->Modes().size(), 3u);
    // The new joint is placed at x = 2.5, with its handles 1 unit away on either side.
    ExpectNear(spline->GetControlPoint(3), {2.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(2), {1.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(4), {3.5f, 0, 0});
    EXPECT_THROW(spline->GetControlPoint(7), engine::Error);
}

TEST_F(SplineTest, AnAuthoredSplineWithoutAWholeCurveAnswersItsOnlyPoint) {
    // The prefab names Spline as a component type, so the types are registered before it is
    // loaded.
    BNGameplay::RegisterSplinesTypes();
    WriteAsset("Resources/Prefabs/ShortSpline.prefab.json", R"({"id": 1, "name": "Short",
        "transform": {"position": [1, 2, 3]},
        "components": [{"type": "Spline", "fields": {"m_points": [[1, 0, 0], [2, 0, 0]], "m_modes": ["Aligned"]}}]})");
    auto* source = engine::Resources::Load<Spline>("Prefabs/ShortSpline");
    ASSERT_NE(source, nullptr);
    auto* spline = engine::Instantiate(source);
    // Two points are short of the four that a curve needs. Evaluation then falls back to the first
    // point, (1, 0, 0) + (1, 2, 3) = (2, 2, 3), and the velocity is zero.
    EXPECT_EQ(spline->CurveCount(), 0);
    ExpectNear(spline->GetPoint(0.5f), {2, 2, 3});
    EXPECT_EQ(spline->GetVelocityGlobal(0.5f), Vector3::zero);
    float t = -1.0f;
    spline->FindClosestPoint({0, 0, 0}, t);
    EXPECT_FLOAT_EQ(t, 0.0f);
    spline->SetControlPoint(1, {5, 0, 0});  // no joint to keep in line, nothing read past the end
    EXPECT_EQ(spline->ControlPointCount(), 2);
}

TEST_F(SplineTest, VelocityIsTheDerivativeLessTheObjectsLocalPosition) {
    Spline* spline = Make(Uneven(), {0, 0, 2});
    // The derivative is 3 * ((1, 0, 0) - (0, 0, 0)) = (3, 0, 0), not scaled by the number of
    // curves. GetVelocity then takes off the local position (0, 0, 2).
    ExpectNear(spline->GetVelocityGlobal(0.25f), {3, 0, 0});
    ExpectNear(spline->GetVelocity(0.25f), {3, 0, -2});
}

}  // namespace
