/*
 * Exercises a text label from its settings through to the picture and quad that reach the screen.
 * Each label test builds a label under a canvas, runs frames with Step, then reads the rendered
 * texture, the chosen font size or the recorded quads; a change to the label shows up only after
 * the next Step. Sizes are checked as ranges or against a measured line height, so small
 * differences in glyph rasterising do not matter. The rich text parser is also tested on its own,
 * without a label, and the last test goes through prefab files to cover fonts named in assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    // The first call creates the canvas and later calls reuse it, so two labels in one test share
    // a canvas. The label sits at the canvas centre, and nothing is rendered until the test steps
    // a frame.
    Text* MakeLabel(const std::string& text, Vector2 size, int fontSize = 20) {
        if (!m_canvas) m_canvas = MakeCanvas();
        Text* label =
            MakeRect("Label", m_canvas->GetTransform(), {0, 0}, size)->GetGameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        return label;
    }
    // Whether any pixel of the texture is drawn (alpha above half).
    static bool HasInk(const Texture2D& texture) {
        for (const Color32& p : texture.GetPixels32()) {
            if (p.a > 128) return true;
        }
        return false;
    }
    Canvas* m_canvas = nullptr;
};

TEST_F(TextTest, ALabelRendersOnceUntilSomethingThatShowsChanges) {
    Text* label = MakeLabel("Hello", {300, 100});
    label->SetAlignment(TextAnchor::MiddleCenter);
    Step();
    const Texture2D* texture = label->GetRenderedTexture();
    ASSERT_NE(texture, nullptr);
    // One line of 20-pixel DejaVu Sans: about a line high and a few glyphs wide.
    EXPECT_GE(texture->GetHeight(), 20);
    EXPECT_LE(texture->GetHeight(), 30);
    EXPECT_GE(texture->GetWidth(), 40);
    EXPECT_LE(texture->GetWidth(), 80);
    EXPECT_TRUE(HasInk(*texture));
    // Drawn centred in its rectangle (the screen's centre), tinted with the label's colour.
    ASSERT_EQ(DrawnQuads().size(), 1u);
    const UiQuad& quad = DrawnQuads()[0].quad;
    // Corners 0 and 2 are diagonally opposite, so their average is the quad's centre: half of the
    // 540 x 960 screen is (270, 480).
    EXPECT_NEAR((quad.corners[0].x + quad.corners[2].x) * 0.5f, 270.0f, 1.0f);
    EXPECT_NEAR((quad.corners[0].y + quad.corners[2].y) * 0.5f, 480.0f, 1.0f);
    EXPECT_EQ(quad.texture, texture);

    // The version number stands for the drawn picture: it must hold still while only the quad
    // changes and move when the glyphs do.
    const auto version = texture->Version();
    label->SetColor(Color::red);
    label->GetTransform()->SetLocalPosition({10, 10, 0});
    Step(3);
    EXPECT_EQ(texture->Version(), version);  // moving and tinting reuse the picture
    EXPECT_EQ(DrawnQuads()[0].quad.color, Color::red);

    // Width and version are copied out because the same texture pointer is read again after the
    // text changes; the test relies on the label redrawing into that texture.
    const int narrow = texture->GetWidth();
    label->SetText("Hello, world");
    Step();
    EXPECT_NE(texture->Version(), version);
    EXPECT_GT(texture->GetWidth(), narrow);
    const auto changed = texture->Version();
    Step();
    EXPECT_EQ(texture->Version(), changed);

    // Nothing to draw: no quad.
    label->SetText("");
    Step();
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(TextTest, LongTextWrapsToTheRectangleUnlessItOverflows) {
    const std::string words = "one two three four five six seven eight nine ten";
    Text* label = MakeLabel(words, {120, 300});
    Step();
    // Measures one line instead of hard-coding its height. The second label uses the same default
    // font size of 20 and is wide enough for its single word, so its texture is exactly one line
    // high.
    const int lineHeight = [&] {
        Text* single = MakeLabel("one", {300, 100});
        Step();
        return single->GetRenderedTexture()->GetHeight();
    }();
    const Texture2D* wrapped = label->GetRenderedTexture();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->GetWidth(), 120);
    // A loose lower bound: it proves that wrapping happened without fixing which word ends which
    // line.
    EXPECT_GE(wrapped->GetHeight(), 3 * lineHeight);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Step();
    EXPECT_GT(label->GetRenderedTexture()->GetWidth(), 120);
    EXPECT_EQ(label->GetRenderedTexture()->GetHeight(), lineHeight);
    // A newline always breaks.
    label->SetText("one\ntwo");
    // The label is still in overflow mode here, so the newline is the only thing that can make a
    // second line.
    Step();
    EXPECT_EQ(label->GetRenderedTexture()->GetHeight(), 2 * lineHeight);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* label = MakeLabel("Best fit text", {200, 30});
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(8);
    label->SetResizeTextMaxSize(60);
    Step();
    const int small = label->GetRenderedFontSize();
    // Strict on both sides, so a size merely clamped to the minimum or maximum does not pass.
    EXPECT_GT(small, 8);
    EXPECT_LT(small, 60);
    EXPECT_LE(label->GetRenderedTexture()->GetHeight(), 30);
    EXPECT_LE(label->GetRenderedTexture()->GetWidth(), 200);
    // A taller rectangle allows a larger size, still capped by the maximum.
    label->GetComponent<RectTransform>()->SetSizeDelta({200, 60});
    Step();
    // Only the height grew, from 30 to 60 with the width still 200, so a larger size also shows
    // that height was the limit before.
    EXPECT_GT(label->GetRenderedFontSize(), small);
    label->GetComponent<RectTransform>()->SetSizeDelta({1000, 1000});
    Step();
    EXPECT_EQ(label->GetRenderedFontSize(), 60);
}

TEST_F(TextTest, TextIsRenderedAtTheCanvasScale) {
    Text* label = MakeLabel("Scale", {400, 200}, 40);
    Step();
    const int full = label->GetRenderedTexture()->GetHeight();
    auto* scaler = m_canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(0.5f);
    Step();
    // Half the scale gives half the pixels, within 2 for rounding. Those 2 pixels are 2 / 0.5 = 4
    // canvas units, hence the wider tolerance in the next check.
    EXPECT_NEAR(label->GetRenderedTexture()->GetHeight(), full / 2, 2);
    // In canvas units the label keeps its size.
    EXPECT_NEAR(label->GetRenderedSize().y, static_cast<float>(full), 4.0f);
}

TEST_F(TextTest, RichTextTagsSplitRunsAndUnknownOnesStayAsText) {
    struct Case {
        const char* text;
        std::string plain;
        // A run is a stretch of text in one style. "<b>Bold</b> plain" gives "Bold" and " plain",
        // so 2; nested tags around the same text give 1; a tag that is not recognised stays in the
        // text and splits nothing.
        size_t runs;
    };
    const Case cases[] = {
        {"<b>Bold</b> plain", "Bold plain", 2},
        {"<color=#FF0000>red</color> and <i>slanted</i>", "red and slanted", 3},
        {"<size=30>big</size>", "big", 1},
        {"<b><i>both</i></b>", "both", 1},
        {"a <x>tag</x> kept", "a <x>tag</x> kept", 1},
        {"unmatched </b> kept", "unmatched </b> kept", 1},
        {"bad <color=nope>colour</color>", "bad <color=nope>colour</color>", 1},
        {"1 < 2 > 0", "1 < 2 > 0", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
        EXPECT_EQ(RichText::Parse(c.text, true).size(), c.runs) << c.text;
    }
    // The colour is nested in the bold, so the first run must carry both. The second run starts
    // after both have closed and must inherit neither.
    const auto runs = RichText::Parse("<b><color=#00FF00>g</color></b><size=30>s</size>", true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[0].hasColor);
    EXPECT_EQ(runs[0].color, Color::green);
    EXPECT_FLOAT_EQ(runs[1].size, 30.0f);
    EXPECT_FALSE(runs[1].bold);
    // Without rich text the tags are the text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false)[0].text, "<b>x</b>");
}

TEST_F(TextTest, ColourTagsAreBakedIntoThePicture) {
    Text* label = MakeLabel("<color=#FF0000>R</color>", {100, 50}, 30);
    Step();
    const Texture2D* texture = label->GetRenderedTexture();
    ASSERT_NE(texture, nullptr);
    // High alpha is required so that half-covered edge pixels are ignored; one solid red pixel is
    // enough.
    bool red = false;
    for (const Color32& p : texture->GetPixels32())
        red = red || (p.a > 200 && p.r > 200 && p.g < 50 && p.b < 50);
    EXPECT_TRUE(red);
    // Stripped when rich text is off: the tags themselves are drawn, far wider.
    const int tagged = texture->GetWidth();
    // With rich text off, all 24 characters of the string are drawn instead of the single R.
    label->SetSupportRichText(false);
    Step();
    EXPECT_GT(label->GetRenderedTexture()->GetWidth(), 3 * tagged);
}

TEST_F(TextTest, AnAuthoredFontThatWillNotOpenFallsBackAndAMissingOneFailsTheLoad) {
    // This file exists but holds no font data, whereas no file is ever written for the "Missing"
    // font. The two prefabs below differ only in that.
    WriteAsset("Resources/Fonts/Broken.ttf", "not a font");
    const char* label = R"({"id": 1, "name": "Label", "components": [
        {"type": "RectTransform", "fields": {"m_sizeDelta": [200, 50]}},
        {"type": "Text", "fields": {"m_text": "Score", "m_fontSize": 24, "m_alignment": "MiddleCenter",
                                    "m_font": {"asset": "Fonts/%s"}}}]})";
    auto write = [&](const std::string& name, const std::string& font) {
        std::string text = label;
        // The %s is a plain marker, not a printf format: its two characters are replaced in a
        // fresh copy, so the template can be used again.
        text.replace(text.find("%s"), 2, font);
        WriteAsset("Resources/Prefabs/" + name + ".prefab.json", text);
    };
    write("BrokenFont", "Broken");
    write("MissingFont", "Missing");
    m_canvas = MakeCanvas();

    GameObject* broken = Resources::Load<GameObject>("Prefabs/BrokenFont");
    ASSERT_NE(broken, nullptr);
    auto* text = engine::Instantiate(broken, m_canvas->GetTransform())->GetComponent<Text>();
    Step(2);
    ASSERT_NE(text->GetRenderedTexture(), nullptr);
    // The font error is logged, yet glyphs still appear, so a bad font file does not leave the
    // label blank.
    EXPECT_TRUE(HasInk(*text->GetRenderedTexture()));
    EXPECT_TRUE(LogContains(LogLevel::Error, "cannot be opened"));

    // A font that cannot be found fails the whole prefab, and the log names the font's path so
    // that the asset can be traced.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/MissingFont"), nullptr);
    EXPECT_TRUE(LogContains(LogLevel::Error, "Fonts/Missing"));
}

}  // namespace
