// Transform hierarchy and pose.
#include <gtest/gtest.h>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Components are compared within an absolute 1e-4, because quaternion turns leave small float
// residue where the exact answer is 0 or 1.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using TransformTest = TestWorld;

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* parent = GameObject::Create("parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child", parent)->GetTransform();
    child->SetLocalPosition({0, 0, 1});
    // Parent's forward is +x after a 90 degree turn about y; scale 2 doubles the offset.
    ExpectNear(child->GetPosition(), {12, 0, 0});
    ExpectNear(child->GetForward(), {1, 0, 0});
    // The inverse undoes the parent's pose in reverse: (12,0,0) less (10,0,0) is (2,0,0), turned
    // back it is (0,0,2), and halved it is (0,0,1).
    ExpectNear(parent->InverseTransformPoint(child->GetPosition()), {0, 0, 1});
    ExpectNear(child->GetLossyScale(), {2, 2, 2});
    ExpectNear(parent->GetLocalToWorldMatrix().MultiplyPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(child->GetEulerAngles(), {0, 90, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    Transform* a = GameObject::Create("a")->GetTransform();
    a->SetPosition({5, 0, 0});
    a->SetEulerAngles({0, 0, 45});
    Transform* b = GameObject::Create("b")->GetTransform();
    b->SetPosition({1, 2, 3});
    // With true the world position is held and the local one is recomputed: the offset (-4,2,3),
    // turned back by 45 degrees about z, becomes about (-1.41,4.24,3).
    b->SetParent(a, true);
    ExpectNear(b->GetPosition(), {1, 2, 3});
    b->SetParent(nullptr, true);
    ExpectNear(b->GetPosition(), {1, 2, 3});
    b->SetLocalPosition({1, 0, 0});
    // With false the local numbers are held instead, so the object moves in the world, to about
    // (5.71,0.71,0).
    b->SetParent(a, false);
    ExpectNear(b->GetLocalPosition(), {1, 0, 0});
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* x = GameObject::Create("x", root)->GetTransform();
    Transform* y = GameObject::Create("y", root)->GetTransform();
    Transform* z = GameObject::Create("z", root)->GetTransform();
    // The order goes from x, y, z to z, x, y here, and to z, y, x once x is moved last.
    z->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), z);
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    x->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), x);
    EXPECT_EQ(root->Find("y"), y);
    EXPECT_THROW(root->GetChild(3), engine::Error);
    // Accepting this would close a loop from root to y and back. The call must log and leave the
    // parent null, not throw.
    root->SetParent(y);  // its own descendant
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "own descendant"));
}

TEST_F(TransformTest, LookAtAndDirectionSetters) {
    Transform* t = GameObject::Create("t")->GetTransform();
    // The argument is a point to face. From the origin it gives the direction (0,0,-1), a half
    // turn from the unrotated +z forward.
    t->LookAt(Vector3{0, 0, -5});
    ExpectNear(t->GetForward(), {0, 0, -1});
    t->SetForward({1, 0, 0});
    ExpectNear(t->GetForward(), {1, 0, 0});
    t->SetRight({0, 1, 0});
    ExpectNear(t->GetRight(), {0, 1, 0});
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child");
    EXPECT_TRUE(child->IsActiveInHierarchy());
    // Only the hierarchy state follows the inactive parent; the child's own flag stays set.
    child->GetTransform()->SetParent(off->GetTransform());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());
}

}  // namespace
