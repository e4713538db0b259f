/*
 * Places rectangles under a canvas and compares where they end up with positions worked out by
 * hand. The first tests set anchors, pivots, sizes and offsets directly, through a canvas scaler,
 * through parent changes and through instantiated copies, reading the result with WorldRect. The
 * later ones attach a layout group to a parent and let it place the children, which are then
 * measured from the group's top left corner. World rectangles are given as x, y, width, height
 * from the lower left corner with y upward. Screen changes and layout groups are followed by a
 * Step before anything is measured, while direct setters are often checked without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Uses EXPECT rather than ASSERT, so one call can report all four wrong values. A failure is
// reported at a line inside this helper, so the label is what tells the caller's case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    constexpr float EPS = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, EPS) << label;
    EXPECT_NEAR(actual.y, expected.y, EPS) << label;
    EXPECT_NEAR(actual.width, expected.width, EPS) << label;
    EXPECT_NEAR(actual.height, expected.height, EPS) << label;
}

// Adds nothing to UiTest; it only names the suite.
class RectLayoutTest : public UiTest {};

// On a 540 x 960 screen at scale 1 the canvas spans (0, 0) to (540, 960) in world space.
TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect world;
    };
    // The size is the anchor span plus sizeDelta, and the pivot lands on the anchor reference
    // point plus the anchored position. "Moved off the centre" puts its pivot at (270 + 10, 480 -
    // 20) = (280, 460), and half of 100 x 50 less gives (230, 435). "Stretched with a margin" is
    // 540 - 20 by 960 - 40, centred, so it starts at (10, 20).
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {"moved off the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, -20},
         {230, 435, 100, 50}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 20}, {10, 20, 100, 100}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, {485, 905, 50, 50}},
        {"pivot on the left edge",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {100, 100},
         {0, 0},
         {270, 430, 100, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 520, 920}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {0, 860, 540, 100}},
        {"stretched and shifted", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 100}, {0, 100, 540, 480}},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        // Each case gets a new rectangle, and the setters below replace the position and size
        // given here.
        RectTransform* rect = MakeRect(c.label, canvas->GetTransform(), {0, 0}, {100, 100});
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        // Set last, so the value checked below does not depend on what changing the anchors, pivot
        // or size does to the position.
        rect->SetAnchoredPosition(c.anchored);
        // Read without a Step in between, so the setters' effect must already show here.
        ExpectRect(WorldRect(*rect), c.world, c.label);
        EXPECT_EQ(rect->GetAnchoredPosition(), c.anchored) << c.label;
        EXPECT_NEAR(rect->GetRect().width, c.world.width, 1e-3f) << c.label;
    }
}

TEST_F(RectLayoutTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {0, 0}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    // The anchors span the whole canvas, so the corners are (0 + 10, 0 + 20) and (540 - 30, 960 -
    // 40) = (510, 920), which makes 500 x 900.
    ExpectRect(WorldRect(*panel), {10, 20, 500, 900}, "offsets");
    EXPECT_EQ(panel->GetOffsetMin(), Vector2(10, 20));
    EXPECT_EQ(panel->GetOffsetMax(), Vector2(-30, -40));
    // sizeDelta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(panel->GetSizeDelta(), Vector2(-40, -60));
}

TEST_F(RectLayoutTest, TheScalerMapsTheReferenceResolutionOntoTheScreen) {
    struct Case {
        const char* label;
        int width, height;
        ScaleMode mode;
        float match;
        float scale;
    };
    // On 540 x 1200 the width ratio is 540 / 1080 = 0.5 and the height ratio 1200 / 1920 = 0.625.
    // Halfway blends their logarithms, giving about 0.5590; a plain average would be 0.5625, which
    // the 1e-4 tolerance below rejects.
    const float blend = std::exp2(0.5f * std::log2(0.5f) + 0.5f * std::log2(0.625f));
    const Case cases[] = {
        {"same aspect", 540, 960, ScaleMode::ScaleWithScreenSize, 0.0f, 0.5f},
        {"taller screen, match width", 540, 1200, ScaleMode::ScaleWithScreenSize, 0.0f, 0.5f},
        {"taller screen, match height", 540, 1200, ScaleMode::ScaleWithScreenSize, 1.0f, 0.625f},
        {"taller screen, halfway", 540, 1200, ScaleMode::ScaleWithScreenSize, 0.5f, blend},
        {"constant pixel size", 540, 960, ScaleMode::ConstantPixelSize, 0.0f, 2.0f},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Stays at 2 through all the cases: the ones that scale with the screen must ignore it, and
    // only the constant pixel size case uses it.
    scaler->SetScaleFactor(2.0f);
    RectTransform* corner = MakeRect("TopLeft", canvas->GetTransform(), {0, 0}, {100, 100});
    corner->SetAnchorMin({0, 1});
    corner->SetAnchorMax({0, 1});
    corner->SetPivot({0, 1});
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        scaler->SetUiScaleMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // The new screen size and scaler settings are applied during the frame, so the canvas is
        // measured only after it.
        Step();
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f) << c.label;
        const Vector2 size = canvas->GetSize();
        // The canvas size is in its own units, screen pixels divided by the scale: 540 / 0.5 =
        // 1080 wide, or 540 / 2 = 270 at constant pixel size.
        EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.scale, 1e-2f) << c.label;
        EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.scale, 1e-2f) << c.label;
        // The element keeps to the top-left corner of the screen at the canvas's scale.
        const float side = 100.0f * c.scale;
        // World y grows upward, so the lower edge is the screen height less the scaled side: 960 -
        // 50 = 910 in the first case.
        ExpectRect(WorldRect(*corner), {0, static_cast<float>(c.height) - side, side, side}, c.label);
    }
}

TEST_F(RectLayoutTest, AnElementKeepsItsAnchoredPositionWhenItsParentChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {0, 0}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    RectTransform* title = MakeRect("Title", panel->GetTransform(), {0, -10}, {200, 50});
    title->SetAnchorMin({0.5f, 1});
    title->SetAnchorMax({0.5f, 1});
    title->SetPivot({0.5f, 1});
    title->SetAnchoredPosition({0, -10});
    // The anchor is the middle of the panel's top edge, (270, 960). The title's top is 10 below it
    // at 950, and its height of 50 puts the lower edge at 900.
    ExpectRect(WorldRect(*title), {170, 900, 200, 50}, "before");

    // A safe-area style inset of the parent's top edge moves the title down with it.
    panel->SetOffsetMax({0, -100});
    Step();
    ExpectRect(WorldRect(*title), {170, 800, 200, 50}, "inset");
    EXPECT_EQ(title->GetAnchoredPosition(), Vector2(0, -10));

    // Moving the transform (as code and animations do) moves the element.
    Transform* transform = title->GetTransform();
    transform->SetLocalPosition(transform->GetLocalPosition() + Vector3(5, -5, 0));
    // No Step comes between the move and this check, so the anchored position has to follow the
    // transform at once: (0, -10) plus (5, -5).
    EXPECT_EQ(title->GetAnchoredPosition(), Vector2(5, -15));

    // Re-parenting that keeps the local pose keeps the layout in the new parent.
    GameObject* loose = GameObject::Create("Loose");
    RectTransform* badge = loose->AddComponent<RectTransform>();
    badge->SetAnchorMin({0, 0});
    badge->SetAnchorMax({0, 0});
    badge->SetPivot({0, 0});
    badge->SetSizeDelta({40, 40});
    // The layout values are set while the badge has no parent, and must still hold once it is
    // under the canvas.
    badge->SetAnchoredPosition({10, 10});
    // Passing false keeps the local values rather than the world pose, so the badge ends up 10
    // from the canvas's lower left corner on both axes.
    badge->GetTransform()->SetParent(canvas->GetTransform(), false);
    Step();
    ExpectRect(WorldRect(*badge), {10, 10, 40, 40}, "re-parented");
}

TEST_F(RectLayoutTest, CopiesArePlacedByTheirAnchoredPosition) {
    // The prefab gives only anchored positions and no transform position, so the copy's place has
    // to be derived from the layout fields.
    WriteAsset("Resources/Prefabs/Badge.prefab.json", R"({
        "id": 1, "name": "Badge",
        "components": [{"type": "RectTransform", "fields": {
            "m_anchorMin": [1, 0], "m_anchorMax": [1, 0], "m_pivot": [1, 0],
            "m_sizeDelta": [60, 30], "m_anchoredPosition": [-10, 20]}}],
        "children": [{"id": 2, "name": "Fill", "components": [{"type": "RectTransform", "fields": {
            "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [-10, -10]}}]}]})");
    Canvas* canvas = MakeCanvas();
    GameObject* badgeTemplate = Resources::Load<GameObject>("Prefabs/Badge");
    ASSERT_NE(badgeTemplate, nullptr);
    GameObject* badge = engine::Instantiate(badgeTemplate, canvas->GetTransform());
    auto* rect = badge->GetComponent<RectTransform>();
    // The anchor and pivot are both the lower right corner: the right edge is at 540 - 10 = 530,
    // and a width of 60 puts x at 470.
    ExpectRect(WorldRect(*rect), {470, 20, 60, 30}, "from the template");
    auto* fill = badge->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<RectTransform>();
    // The child fills its 60 x 30 parent less 10 on each axis, which leaves a margin of 5 on every
    // side.
    ExpectRect(WorldRect(*fill), {475, 25, 50, 20}, "stretched child");

    // A copy of a live element that code has moved starts where the original is now.
    rect->GetTransform()->SetLocalPosition(rect->GetTransform()->GetLocalPosition() + Vector3(0, 100, 0));
    GameObject* copy = engine::Instantiate(badge, canvas->GetTransform());
    // The original moved through its transform, not through its layout setters; a copy still using
    // the template's anchored position would be at y = 20 instead of 120.
    ExpectRect(WorldRect(*copy->GetComponent<RectTransform>()), {470, 120, 60, 30},
               "copy of a moved element");
}

TEST_F(RectLayoutTest, ScreenPointsConvertIntoARectangle) {
    Canvas* canvas = MakeCanvas();
    // Centred at (370, 480), the panel covers x 270..470 and y 430..530.
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {100, 0}, {200, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {370, 500}, nullptr, local));
    // The local point is measured from the pivot, here the centre: (370, 500) less (370, 480).
    EXPECT_EQ(local, Vector2(0, 20));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {280, 440}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {260, 440}));
    // A null rectangle is reported as a failed conversion, not as an exception.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, local));
    // With null as the first argument, x and y come through unchanged and z is dropped.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 5}), Vector2(12, 34));
}

// ---------------------------------------------------------------- layout groups

class LayoutGroupTest : public UiTest {
protected:
    // A group of `size` at the canvas centre with `count` children of `childSize`.
    template <class G>
    G* MakeGroup(Vector2 size, int count, Vector2 childSize) {
        // Call once per test: a second call would append to m_children while m_group moves to the
        // new group, so child indices would still start with the first group's children.
        Canvas* canvas = MakeCanvas();
        RectTransform* group = MakeRect("Group", canvas->GetTransform(), {0, 0}, size);
        for (int i = 0; i < count; ++i) {
            m_children.push_back(
                MakeRect("Child" + std::to_string(i), group->GetTransform(), {0, 0}, childSize));
        }
        m_group = group;
        // The layout component is added after the children exist; the tests then configure it and
        // call Step before measuring.
        return group->GetGameObject()->AddComponent<G>();
    }
    // A child's rectangle relative to the group's top-left corner, y downward.
    Rect FromTopLeft(int child) const {
        const Rect group = WorldRect(*m_group);
        const Rect r = WorldRect(*m_children[static_cast<size_t>(child)]);
        // World y grows upward, so the distance down from the top is the difference of the two
        // upper edges. A child flush with the group's top gives 0.
        return Rect(r.x - group.x, group.yMax() - r.yMax(), r.width, r.height);
    }

    // Null until MakeGroup has run, so FromTopLeft must not be called before it.
    RectTransform* m_group = nullptr;
    std::vector<RectTransform*> m_children;
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenFromTheTop) {
    auto* layout = MakeGroup<VerticalLayoutGroup>({200, 300}, 3, {50, 40});
    layout->SetPadding({10, 10, 10, 10});
    layout->SetSpacing(5);
    // With expansion off on both axes, the children keep their 50 x 40 size and stack closely,
    // leaving the spare height at the bottom.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    Step();
    // Centred across: (200 - 50) / 2 = 75. Going down, each child starts 40 + 5 = 45 after the one
    // before: 10, 55, 100.
    ExpectRect(FromTopLeft(0), {75, 10, 50, 40}, "first");
    ExpectRect(FromTopLeft(1), {75, 55, 50, 40}, "second");
    ExpectRect(FromTopLeft(2), {75, 100, 50, 40}, "third");
}

TEST_F(LayoutGroupTest, AHorizontalGroupThatControlsWidthSharesTheRoom) {
    auto* layout = MakeGroup<HorizontalLayoutGroup>({320, 100}, 3, {50, 40});
    layout->SetPadding({10, 10, 0, 0});
    layout->SetSpacing(10);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    Step();
    // The width of 320 less 10 padding at each end leaves 300; two gaps of 10 leave 280 for three
    // children, about 93.3 each. The height stays 40, centred in 100, so y is 30.
    const float width = (300.0f - 20.0f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        ExpectRect(FromTopLeft(i), {10 + static_cast<float>(i) * (width + 10), 30, width, 40}, "child");
    }
    // A hidden child leaves the row to the others.
    m_children[1]->GetGameObject()->SetActive(false);
    Step();
    // Only one gap remains, so two children share 290 and get 145 each. The last one then starts
    // at 10 + 145 + 10 = 165.
    const float half = (300.0f - 10.0f) / 2.0f;
    ExpectRect(FromTopLeft(2), {10 + half + 10, 30, half, 40}, "after hiding one");
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsAndAlignsTheBlock) {
    auto* grid = MakeGroup<GridLayoutGroup>({400, 300}, 5, {10, 10});
    // The cell size replaces the children's own 10 x 10.
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    Step();
    // Two columns of 100 with 10 between: 210 wide, centred in 400.
    ExpectRect(FromTopLeft(0), {95, 0, 100, 50}, "0");
    ExpectRect(FromTopLeft(1), {205, 0, 100, 50}, "1");
    ExpectRect(FromTopLeft(2), {95, 60, 100, 50}, "2");
    // The fifth child starts the third row: two rows of 50 + 10 lie above it, and it stays in the
    // left column although the row is not full.
    ExpectRect(FromTopLeft(4), {95, 120, 100, 50}, "4");

    // Flexible: as many columns as fit (three of 110 in 400).
    grid->SetConstraint(GridConstraint::Flexible);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    Step();
    // Three columns take 320 and a fourth would need 430, so child 2 still fits in the first row
    // at 2 x 110 and child 3 wraps to the second.
    ExpectRect(FromTopLeft(2), {220, 0, 100, 50}, "flexible 2");
    ExpectRect(FromTopLeft(3), {0, 60, 100, 50}, "flexible 3");
    // The count is checked even though the grid is in flexible mode at this point.
    EXPECT_THROW(grid->SetConstraintCount(0), Error);
}

}  // namespace
