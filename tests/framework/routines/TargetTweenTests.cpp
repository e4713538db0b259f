/*
 * Checks tweens that write a colour or an alpha to a live target such as an image, a sprite, a
 * canvas group or a material. A routine takes its first step inside Start, so the frame time is
 * set beforehand and the target can be checked before any further step. Later calls to Step move
 * the running routines on, and the expected values follow from elapsed time over a duration of 1
 * second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/framework/routines/RoutineHost.h"

namespace {

using BNGameplay::BNEase;
using BNGameplay::CoroutineUtils;
using engine::Color;

class TargetTweenTest : public RoutineTest {};

void ExpectColour(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(TargetTweenTest, AlphaOfAGraphicKeepsTheColourItHadWhenBuiltAndReportsAlphaAlone) {
    engine::Image* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
    image->SetColor(Color(1, 0, 0, 1));
    SetFrameTime(0.25);
    // The image's colour is read here, at the build, so red stays the base although green is set
    // before Start. The first step then gives alpha 1 - 0.25 = 0.75.
    engine::Routine fade = CoroutineUtils::LerpAlpha(image, 1.0f, 0.0f, 1.0f, BNEase::Type::LINEAR,
                                                     [this](float alpha) { m_values.push_back(alpha); });
    image->SetColor(Color(0, 1, 0, 1));  // after the build: not what the tween keeps
    Start(std::move(fade));
    ExpectColour(image->GetColor(), Color(1, 0, 0, 0.75f));
    // Blue is overwritten by the next step, because the tween writes the whole colour and not just
    // the alpha.
    image->SetColor(Color(0, 0, 1, 1));
    Step(1, 0.25);
    ExpectColour(image->GetColor(), Color(1, 0, 0, 0.5f));
    ASSERT_EQ(m_values.size(), 2u);
    EXPECT_FLOAT_EQ(m_values[1], 0.5f);
}

TEST_F(TargetTweenTest, ColourTweensWriteTheirTargetsEachStep) {
    engine::GameObject* object = engine::GameObject::Create("Sprite");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    sprite->SetSharedMaterial(std::make_shared<engine::Material>());
    // Holds on to the original material for comparison, since the renderer tween leaves the sprite
    // with a copy of its own.
    const std::shared_ptr<engine::Material> shared = sprite->GetSharedMaterial();
    SetFrameTime(0.5);
    std::vector<Color> reported;
    Start(CoroutineUtils::LerpSpriteColour(sprite, Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1.0f,
                                           BNEase::Type::LINEAR,
                                           [&reported](Color c) { reported.push_back(c); }));
    // Half the duration gives half the change, (0, 0, 0.5, 0.5). It lands in the material's main
    // colour, which is separate from the sprite colour that the tween above writes.
    Start(CoroutineUtils::LerpRendererColour(sprite, Color(0, 0, 0, 0), Color(0, 0, 1, 1), 1.0f));
    Start(CoroutineUtils::LerpAlpha(group, 1.0f, 0.0f, 1.0f, BNEase::Type::IN_QUAD));
    ExpectColour(sprite->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    ASSERT_EQ(reported.size(), 1u);
    ExpectColour(reported[0], Color(0.5f, 0.5f, 0.5f, 1));
    // The renderer's own copy changes, the shared material does not.
    ASSERT_NE(sprite->GetSharedMaterial(), shared);
    ExpectColour(sprite->GetSharedMaterial()->GetMainColor(), Color(0, 0, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.75f);  // 1 - IN_QUAD(0.5)
    Step(1, 0.5);
    ExpectColour(sprite->GetColor(), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(TargetTweenTest, AMaterialNobodyHoldsAnyMoreFailsTheNextStep) {
    auto material = std::make_shared<engine::Material>();
    SetFrameTime(0.1);
    Start(CoroutineUtils::LerpMaterialColour(material, Color::black, Color::white, 1.0f, BNEase::Type::LINEAR,
                                             {}, [this] { ++m_finished; }));
    ExpectColour(material->GetMainColor(), Color(0.1f, 0.1f, 0.1f, 1));
    // Drops the test's own reference. The error below shows that the tween does not keep the
    // material alive.
    material.reset();
    Step(1, 0.1);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "LerpMaterialColour: the material no longer exists"));
    Start(CoroutineUtils::LerpGraphicColour(nullptr, Color::black, Color::white, 1.0f));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "LerpGraphicColour: the graphic no longer exists"));
    // Twelve more steps go past the 1 second duration, so a tween still running would have called
    // its finish callback by now.
    Step(12, 0.1);
    EXPECT_EQ(m_finished, 0);
}

}  // namespace
