/*
 * Follows a cash icon through its flight: it leaves the pool, grows at a world point while the
 * camera moves, lands on a point of the screen panel and returns to the pool. The fixture writes
 * the three prefabs first, then makes the pool and a panel stretched over the root canvas. It runs
 * one step before a test takes an icon.
 */
#include <gtest/gtest.h>

#include "framework/extensions/CanvasPositioningExtensions.h"
#include "game/hud/CashUI.h"
#include "game/hud/CashUIPoolController.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/hud/HudWorld.h"

namespace {

class CashUITest : public HudWorld {
protected:
    CashUITest() {
        // The template's scale is 2 rather than 1, so the test can tell that growth ends at the
        // template's own size.
        WriteAsset("Resources/Tests/Icon.prefab.json", R"({"id": 1, "name": "Icon",
            "transform": {"scale": [2, 2, 2]},
            "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CashUI"}]})");
        // The amount of 1 means that a second Get, with the first icon still out, has to grow the
        // pool.
        WriteAsset("Resources/Tests/CashPool.prefab.json", R"({"id": 1, "name": "CashPool", "components": [
            {"type": "CashUIPoolController", "fields": {"m_template": {"asset": "Tests/Icon"}, "m_amount": 1}}]})");
        WriteAsset("Resources/Tests/Screen.prefab.json", R"({"id": 1, "name": "Screen", "components": [
            {"type": "RectTransform", "fields": {"m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}}]})");
        m_pool = Make("Tests/CashPool")->GetComponent<CashUIPoolController>();
        m_screen = Make("Tests/Screen", m_canvas->GetTransform())->GetTransform();
        Step();
    }
    // Gives the canvas position of a world point with z dropped, for comparison with an icon's
    // local position under the stretched panel.
    engine::Vector3 OnCanvas(engine::Vector3 world) {
        engine::Vector3 p = BNGameplay::CanvasPositioningExtensions::WorldToCanvasPosition(m_canvas, world);
        p.z = 0.0f;
        return p;
    }
    CashUIPoolController* m_pool = nullptr;
    engine::Transform* m_screen = nullptr;
};

TEST_F(CashUITest, AnIconFollowsItsWorldPointWhileGrowingThenLandsOnTheCounterAndGoesBack) {
    CashUI* icon = m_pool->Get();
    ASSERT_NE(icon, nullptr);
    const engine::Vector3 end{100.0f, 200.0f, 0.0f};
    icon->MoveToTarget({1.0f, 2.0f, 0.0f}, end, m_screen);
    // The icon may begin up to one unit away from the point asked for, so the real start is read
    // back and used in the later comparison.
    const engine::Vector3 start = icon->GetInitWorldPos();
    EXPECT_LE((start - engine::Vector3{1.0f, 2.0f, 0.0f}).Magnitude(), 1.0f);
    EXPECT_EQ(icon->GetTransform()->GetParent(), m_screen);
    EXPECT_EQ(icon->GetTransform()->GetLocalScale(), engine::Vector3::zero);

    // The camera moves during the growth: the icon stays on the same world point.
    m_camera->GetTransform()->SetPosition({3.0f, 0.0f, -10.0f});
    Step(1, 0.03);
    EXPECT_LT((icon->GetTransform()->GetLocalPosition() - OnCanvas(start)).Magnitude(), 0.01f);
    const float scale = icon->GetTransform()->GetLocalScale().x;
    EXPECT_GT(scale, 0.0f);
    EXPECT_LT(scale, 2.0f);

    // With the step before, 6 * 0.03 = 0.18 has passed, and growth must be complete.
    Step(5, 0.03);
    EXPECT_EQ(icon->GetTransform()->GetLocalScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // The end point is local to the panel. It is converted to world space because the icon hangs
    // under the pool once it has landed, where its local position would mean something else.
    const engine::Vector3 worldEnd = m_screen->TransformPoint(end);
    Step(30, 0.03);
    EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf());  // back in its pool
    EXPECT_EQ(icon->GetTransform()->GetParent(), m_pool->GetTransform());
    EXPECT_LT((icon->GetTransform()->GetPosition() - worldEnd).Magnitude(), 0.01f);
}

TEST_F(CashUITest, AnEmptyPoolGrows) {
    CashUI* first = m_pool->Get();
    CashUI* second = m_pool->Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
}

}  // namespace
