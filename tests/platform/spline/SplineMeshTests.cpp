// The spline-mesh holder: its mix curve, its rebuild request and its authored form.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplineTypes.h"
#include "tests/support/TestWorld.h"

namespace {

class SplineMeshTest : public TestWorld {};

// The request is a flag and not a counter: two requests before a rebuild are answered by one, and
// consuming it clears it.
TEST_F(SplineMeshTest, ARebuildRequestIsConsumedOnce) {
    auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::SplineMesh>();
    EXPECT_FALSE(mesh->IsToUpdate());
    mesh->SetToUpdate();
    mesh->SetToUpdate();
    EXPECT_TRUE(mesh->ConsumeRebuild());
    EXPECT_FALSE(mesh->ConsumeRebuild());
}

// Replacing the curve raises the request, but the mesh cannot notice edits made through the
// reference it hands out. Code that edits in place has to call SetToUpdate itself if it wants a
// rebuild.
TEST_F(SplineMeshTest, EditingTheMixCurveInPlaceKeepsItAndANewCurveAsksForARebuild) {
    auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::SplineMesh>();
    mesh->SetMixCurve(engine::AnimationCurve::Linear(0, 0, 2, 1));
    EXPECT_TRUE(mesh->ConsumeRebuild());
    // Key 1 is the end key at time 2. Removing it first lets the new key at that time take index 1
    // again, now with value 0.25 instead of 1.
    mesh->GetMixCurve().RemoveKey(1);
    mesh->GetMixCurve().AddKey(2.0f, 0.25f);
    EXPECT_FLOAT_EQ(mesh->GetMixCurve().GetKey(1).value, 0.25f);
    EXPECT_FALSE(mesh->IsToUpdate());
}

TEST_F(SplineMeshTest, ACopyKeepsTheCurveAndTheContainer) {
    engine::RegisterSplineTypes();
    // One knot is enough, as the test compares the container's identity and never travels along
    // it. The road lies outside the copied object, so the copy must point to the same road and not
    // to a duplicate.
    auto* road = engine::SplineContainer::Create("Road", engine::Spline({engine::BezierKnot({0, 0, 0})}));
    auto* object = engine::GameObject::Create("Mesh");
    auto* mesh = object->AddComponent<engine::SplineMesh>();
    mesh->SetContainer(road);
    mesh->SetMixCurve(engine::AnimationCurve::Linear(0, 0, 1, 3));
    auto* copy = engine::Instantiate(object)->GetComponent<engine::SplineMesh>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetContainer(), road);
    EXPECT_FLOAT_EQ(copy->GetMixCurve().Evaluate(1.0f), 3.0f);
}

}  // namespace
