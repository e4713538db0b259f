/*
 * Runs the helpers that need live scene objects: the pointer, random points in shapes, edits on
 * children, component lookup up the hierarchy and canvas coordinates. Each test builds its own
 * small scene on a TestWorld and calls Step where a result needs a frame, such as scripted input,
 * destruction or layout. Invalid arguments, among them null objects and unknown layers, are
 * expected to throw engine::Error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/extensions/CanvasPositioningExtensions.h"
#include "framework/extensions/ColliderExtension.h"
#include "framework/extensions/InputExtension.h"
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Bounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::ColliderExtension;
using BNGameplay::TransformExtensions;

class SceneHelpers : public TestWorld {
protected:
    engine::Transform* Make(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(SceneHelpers, PointerAsScreenFraction) {
    engine::Screen::SetSize(1080, 1920);
    World().Service<engine::InputSystem>().Script().Press(0, {1080.0f, 1920.0f});
    // The scripted pointer is read after a frame has run, both here and after the move below.
    Step();
    const engine::Vector2 corner = BNGameplay::InputExtension::unescaledMousePosition();
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    World().Service<engine::InputSystem>().Script().Move(0, {540.0f, 480.0f});
    Step();
    const engine::Vector2 middle = BNGameplay::InputExtension::unescaledMousePosition();
    // Each axis is divided by its own screen size: 540 / 1080 = 0.5 and 480 / 1920 = 0.25.
    EXPECT_FLOAT_EQ(middle.x, 0.5f);
    EXPECT_FLOAT_EQ(middle.y, 0.25f);
}

TEST_F(SceneHelpers, RandomPointsStayInsideTheirShapes) {
    // A fixed seed gives the same hundred draws on each run, so a failure can be repeated.
    engine::Random::InitState(7);
    engine::Transform* t = Make("sphere");
    t->SetPosition({10.0f, 0.0f, 0.0f});
    t->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* sphere = t->GetGameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(1.5f);
    // Centre first, then the full size: x runs from 0 to 2 and y from 0 to 4, while a size of 0
    // pins z to 3.
    const engine::Bounds box{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 0.0f}};
    for (int i = 0; i < 100; ++i) {
        // The bound is the radius times the largest axis of the scale, 1.5 * 2 = 3, measured from
        // the object's position, with a little added for rounding.
        EXPECT_LE(
            (ColliderExtension::RandomPointInSphere(sphere) - engine::Vector3{10.0f, 0.0f, 0.0f}).Magnitude(),
            3.0f + 1e-4f);
        const engine::Vector3 p = ColliderExtension::RandomPointInBounds(box);
        EXPECT_TRUE(p.x >= 0.0f && p.x <= 2.0f && p.y >= 0.0f && p.y <= 4.0f) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(p.z, 3.0f);
    }
    EXPECT_THROW(ColliderExtension::RandomPointInSphere(nullptr), engine::Error);
}

TEST_F(SceneHelpers, ChildrenEdits) {
    engine::Transform* root = Make("root");
    engine::Transform* a = Make("a", root);
    engine::Transform* b = Make("b", root);
    engine::Transform* grandChild = Make("c", a);
    // With b inactive, the calls that take in inactive objects can be told from those that do not.
    b->GetGameObject()->SetActive(false);

    // Direct children only: c, the child of a, is in neither list.
    EXPECT_EQ(TransformExtensions::GetFirstLevelChildren(root), std::vector<engine::Transform*>{a});
    EXPECT_EQ(TransformExtensions::GetFirstLevelChildren(root, true),
              (std::vector<engine::Transform*>{a, b}));

    // The third argument takes in inactive objects and the fourth goes down through the
    // descendants. With false and true the layer reaches a and its child c but passes over b.
    TransformExtensions::SetLayer(root->GetGameObject(), 5, false, true);
    EXPECT_EQ(root->GetGameObject()->GetLayer(), 5);
    EXPECT_EQ(grandChild->GetGameObject()->GetLayer(), 5);
    EXPECT_NE(b->GetGameObject()->GetLayer(), 5);  // inactive, left alone
    // Without the descent only root changes, so a still has the 5 from the call before.
    TransformExtensions::SetLayer(root->GetGameObject(), 6, true, false);
    EXPECT_EQ(root->GetGameObject()->GetLayer(), 6);
    EXPECT_EQ(a->GetGameObject()->GetLayer(), 5);
    // An unknown name gives a negative number, so the call by name is tried only where the layer
    // exists. Given an unknown name, SetLayer itself throws.
    const int named = engine::Layers::NameToLayer("UI");
    if (named >= 0) {
        TransformExtensions::SetLayer(root->GetGameObject(), "UI", true, true);
        EXPECT_EQ(b->GetGameObject()->GetLayer(), named);
    }
    EXPECT_THROW(TransformExtensions::SetLayer(root->GetGameObject(), "no such layer"), engine::Error);
    EXPECT_THROW(TransformExtensions::SetLayer(root->GetGameObject(), 40), engine::Error);
    EXPECT_THROW(TransformExtensions::SetLayer(nullptr, 1), engine::Error);

    TransformExtensions::DisableAllChildren(root);
    EXPECT_FALSE(a->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(root->GetGameObject()->IsActiveInHierarchy());

    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. Destruction
    // is checked after a Step, and root, the object passed in, must survive it.
    engine::Ref<engine::GameObject> kept = root->GetGameObject();
    engine::Ref<engine::GameObject> gone = a->GetGameObject();
    TransformExtensions::DestroyAllChildren(root);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_EQ(root->GetChildCount(), 0);
}

TEST_F(SceneHelpers, ComponentInSelfOrFirstParent) {
    engine::Transform* root = Make("root");
    engine::Transform* middle = Make("middle", root);
    engine::Transform* leaf = Make("leaf", middle);
    auto* rootSphere = root->GetGameObject()->AddComponent<engine::SphereCollider>();
    using Ext = BNGameplay::SceneObjectExtensions;
    // Neither leaf nor middle has a sphere, so the search climbs two levels to root. It does not
    // stop at the direct parent.
    EXPECT_EQ(Ext::GetComponentInSelfOrFirstParent<engine::SphereCollider>(leaf->GetGameObject()),
              rootSphere);
    auto* leafSphere = leaf->GetGameObject()->AddComponent<engine::SphereCollider>();
    // A component on the object itself wins over one further up.
    EXPECT_EQ(Ext::GetComponentInSelfOrFirstParent<engine::SphereCollider>(leaf->GetGameObject()),
              leafSphere);
    // None of the three objects has a box, and that is a normal null answer. Only a null starting
    // object is an error.
    EXPECT_EQ(Ext::GetComponentInSelfOrFirstParent<engine::BoxCollider>(leaf->GetGameObject()), nullptr);
    EXPECT_THROW(Ext::GetComponentInSelfOrFirstParent<engine::SphereCollider>(nullptr), engine::Error);
}

TEST_F(SceneHelpers, CanvasPositionsAreRelativeToTheCentre) {
    using Ext = BNGameplay::CanvasPositioningExtensions;
    engine::RegisterUiTypes();
    engine::Screen::SetSize(400, 800);
    auto* canvas = engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
    Step();
    const engine::Rect rect = canvas->GetRectTransform().GetRect();
    // With an empty rect the scaled checks below would compare 0 with 0 and pass, so the test
    // stops here if the canvas has no size.
    ASSERT_GT(rect.width, 0.0f);
    // The viewport centre is 0.5, so 0.75 is a quarter of the width to the right and 0.25 a
    // quarter of the height down.
    const engine::Vector3 p = Ext::ViewportToCanvasPosition(canvas, {0.75f, 0.25f, 0.0f});
    EXPECT_FLOAT_EQ(p.x, 0.25f * rect.width);
    EXPECT_FLOAT_EQ(p.y, -0.25f * rect.height);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    // On a screen of 400 by 800 this is the bottom right corner, half the canvas away from the
    // centre on both axes.
    const engine::Vector3 s = Ext::ScreenToCanvasPosition(canvas, {400.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.x, 0.5f * rect.width);
    EXPECT_FLOAT_EQ(s.y, -0.5f * rect.height);

    EXPECT_THROW(Ext::ViewportToCanvasPosition(nullptr, {}), engine::Error);
    EXPECT_THROW(Ext::WorldToCanvasPosition(canvas, {}), engine::Error);  // no main camera
    EXPECT_THROW(Ext::GetRandomVisableWorldPoint(1.0f), engine::Error);
}

}  // namespace
