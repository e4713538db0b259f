/*
 * Builds small canvases on the test screen, advances a frame with Step and compares the quads
 * recorded by DrawnQuads with corners, texture coordinates and colours worked out by hand.
 * Positions are screen pixels with y upward, and the tests read a quad's corners as bottom left,
 * top left, top right, bottom right. Changes to a graphic are made before Step, and DrawnQuads is
 * read after it. The tests cover partly filled images, nine-piece sliced images, and the order,
 * opacity and skipping of graphics across several canvases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Adds nothing to UiTest; it gives these tests a suite name of their own, which TEST_F takes from
// the class.
class DrawingTest : public UiTest {};

// A drawn quad's corners as text, for failure messages.
std::string Corners(const UiQuad& quad) {
    std::string out;
    for (const Vector2& c : quad.corners)
        out += "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") ";
    return out;
}

// An image 200 x 100 at the screen centre covers x 170..370 and y 430..530.
TEST_F(DrawingTest, AFilledImageEmitsTheFilledPart) {
    struct Case {
        const char* label;
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        // Each quad's corners: bottom left, top left, top right, bottom right (or the polygon).
        std::vector<std::vector<Vector2>> quads;
    };
    // Linear fills cut the 200 x 100 image along one axis: a quarter of 200 is 50, so x runs
    // 170..220 from the left or 320..370 from the right. Radial fills fan out from the centre
    // (270, 480) with one quad per quadrant touched. A sweep that ends on a corner leaves a
    // triangle, written as four corners with the last one repeated.
    const std::vector<Case> cases = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0.25f,
         0,
         true,
         {{{170, 430}, {170, 530}, {220, 530}, {220, 430}}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         0.25f,
         1,
         true,
         {{{320, 430}, {320, 530}, {370, 530}, {370, 430}}}},
        {"vertical from the top",
         FillMethod::Vertical,
         0.5f,
         1,
         true,
         {{{170, 480}, {170, 530}, {370, 530}, {370, 480}}}},
        {"nothing", FillMethod::Radial360, 0.0f, 0, true, {}},
        // From the bottom clockwise, an eighth of a turn sweeps to the lower-left corner.
        {"radial eighth",
         FillMethod::Radial360,
         0.125f,
         0,
         true,
         {{{270, 480}, {270, 430}, {170, 430}, {170, 430}}}},
        // A half turn fills the two left quadrants.
        {"radial half",
         FillMethod::Radial360,
         0.5f,
         0,
         true,
         {{{270, 480}, {270, 430}, {170, 430}, {170, 480}},
          {{270, 480}, {170, 480}, {170, 530}, {270, 530}}}},
        // Anticlockwise from the top, a quarter and an eighth: the upper-left quadrant, then the
        // lower-left one as far as its corner.
        {"radial anticlockwise from the top",
         FillMethod::Radial360,
         0.375f,
         2,
         false,
         {{{270, 480}, {270, 530}, {170, 530}, {170, 480}},
          {{270, 480}, {170, 480}, {170, 430}, {170, 430}}}},
    };
    Canvas* canvas = MakeCanvas();
    // One image serves all the cases, so each case sets all four fill properties and takes nothing
    // over from the one before.
    Image* image = MakeImage("Fill", canvas->GetTransform(), {0, 0}, {200, 100});
    image->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        Step();
        const auto& drawn = DrawnQuads();
        // A wrong count ends the test here, because the loops below index drawn by the expected
        // number of quads. For the "nothing" case both counts are zero and the loops do not run.
        ASSERT_EQ(drawn.size(), c.quads.size()) << c.label;
        for (size_t q = 0; q < c.quads.size(); ++q) {
            // Corners are compared index by index, so a quad with the right shape but another
            // starting corner or winding fails too.
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(drawn[q].quad.corners[i].x, c.quads[q][static_cast<size_t>(i)].x, 1e-3f)
                    << c.label << " quad " << q << " corner " << i << " " << Corners(drawn[q].quad);
                EXPECT_NEAR(drawn[q].quad.corners[i].y, c.quads[q][static_cast<size_t>(i)].y, 1e-3f)
                    << c.label << " quad " << q << " corner " << i << " " << Corners(drawn[q].quad);
            }
        }
    }
    // The texture coordinates follow the filled part of the sprite.
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("Bar");
    // The sprite is the left half of a 64 x 32 texture, so its u runs 0..0.5 and its v 0..1.
    // Filling half of it from the left stops at u = 0.25, which is what the top right corner
    // (index 2) must show.
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 32)));
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.5f);
    Step();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    EXPECT_EQ(DrawnQuads()[0].textureName, "Bar");
    EXPECT_EQ(DrawnQuads()[0].quad.uvs[2], Vector2(0.25f, 1.0f));
}

TEST_F(DrawingTest, ASlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Panel", canvas->GetTransform(), {0, 0}, {200, 100});
    auto texture = std::make_shared<Texture2D>(30, 30);
    // The border is 10 pixels on each side of a 30 x 30 sprite, which cuts it into three columns
    // and three rows of 10.
    image->SetSprite(
        Sprite::Create(texture, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100.0f, Vector4(10, 10, 10, 10)));
    image->SetType(ImageType::Sliced);
    Step();
    const auto& drawn = DrawnQuads();
    ASSERT_EQ(drawn.size(), 9u);
    // Bottom-left corner piece: 10 x 10 pixels showing the sprite's first third.
    EXPECT_EQ(drawn[0].quad.corners[0], Vector2(170, 430));
    EXPECT_EQ(drawn[0].quad.corners[2], Vector2(180, 440));
    // The corner piece ends 10 pixels into a 30 pixel texture, hence u = 10 / 30.
    EXPECT_NEAR(drawn[0].quad.uvs[2].x, 1.0f / 3.0f, 1e-5f);
    // The centre stretches over the rest.
    EXPECT_EQ(drawn[4].quad.corners[0], Vector2(180, 440));
    // Taking 10 off each side of 170..370 and 430..530 leaves 180..360 and 440..520, so the 10 x
    // 10 middle of the sprite is stretched to 180 x 80.
    EXPECT_EQ(drawn[4].quad.corners[2], Vector2(360, 520));
    image->SetFillCenter(false);
    Step();
    // Only the centre piece goes; the four corners and four edges stay.
    EXPECT_EQ(DrawnQuads().size(), 8u);
}

TEST_F(DrawingTest, GraphicsDrawInSiblingOrderWithGroupAlphaAndHiddenOnesSkipped) {
    // The canvases are made in the order 0, 2, 1, so drawing them by creation order instead of
    // sort order would fail the checks below.
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 2);
    Canvas* middle = MakeCanvas("Middle", 1);
    Image* frontImage = MakeImage("FrontImage", front->GetTransform(), {0, 0}, {10, 10});
    Image* panel = MakeImage("Panel", back->GetTransform(), {0, 0}, {300, 300});
    Image* child = MakeImage("Child", panel->GetTransform(), {0, 0}, {100, 100});
    child->SetColor({1, 0, 0, 0.8f});
    Image* grandchild = MakeImage("Grandchild", child->GetTransform(), {0, 0}, {50, 50});
    MakeImage("Sibling", back->GetTransform(), {0, 0}, {20, 20});
    Image* hidden = MakeImage("Hidden", back->GetTransform(), {0, 0}, {20, 20});
    // Two ways of hiding are covered: deactivating the whole object here, and disabling just the
    // Image component below. Of the eight graphics made, these two must emit no quad.
    hidden->GetGameObject()->SetActive(false);
    Image* disabled = MakeImage("Disabled", back->GetTransform(), {0, 0}, {20, 20});
    disabled->SetEnabled(false);
    RawImage* raw =
        MakeRect("Raw", middle->GetTransform(), {0, 0}, {10, 10})->GetGameObject()->AddComponent<RawImage>();
    raw->SetUVRect(Rect(0.5f, 0, 0.5f, 1));
    child->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    grandchild->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Step();

    const auto& drawn = DrawnQuads();
    ASSERT_EQ(drawn.size(), 6u);
    // Widths identify the graphics: panel 300, child 100, grandchild 50, sibling 20, then the raw
    // image and the front image at 10 each. A parent comes before its children, and its whole
    // subtree before its next sibling.
    const float widths[] = {300, 100, 50, 20, 10, 10};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(drawn[i].quad.corners[2].x - drawn[i].quad.corners[0].x, widths[i], 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(drawn[0].quad.color.a, 1.0f);
    EXPECT_FLOAT_EQ(drawn[1].quad.color.a, 0.4f);  // 0.8 x 0.5
    EXPECT_FLOAT_EQ(drawn[1].quad.color.r, 1.0f);
    // Both groups multiply, but the child's own colour alpha of 0.8 does not pass down; if it did,
    // this would be 0.2.
    EXPECT_FLOAT_EQ(drawn[2].quad.color.a, 0.25f);         // 0.5 x 0.5
    EXPECT_EQ(drawn[4].quad.uvs[0], Vector2(0.5f, 0.0f));  // the middle canvas's raw image
    EXPECT_EQ(drawn[5].quad.color, frontImage->GetColor());

    // A group at zero alpha hides its subtree from the picture.
    child->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    Step();
    // The child and grandchild emit no quads at all, not transparent ones, which takes the count
    // from 6 to 4.
    EXPECT_EQ(DrawnQuads().size(), 4u);
}

}  // namespace
