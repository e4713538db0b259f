/*
 * Drives the fade widget and the splash cover through real frames and reads back the alpha, colour
 * and active state they leave. The widget tests write a small prefab, instantiate it and run one
 * frame so that its start action takes place, then mostly call Fade and step time on. The cover
 * test waits for an event instead of a fade time.
 */
#include <gtest/gtest.h>

#include "framework/fades/FadeWidget.h"
#include "framework/fades/FakeSplashScreen.h"
#include "framework/fades/SplashCoverHook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/framework/fades/FadesWorld.h"

namespace {

using BNGameplay::FadeWidget;

class FadeWidgetTest : public FadesWorld {
protected:
    // A panel with a canvas group, optionally a background image, fading over 1 s linearly unless
    // told otherwise; it does nothing of its own at start but hide.
    FadeWidget* MakeWidget(bool withImage, const char* startAction = "NOTHING") {
        // The text begins with a comma because it is appended after the last field. Without an
        // image the field is left out altogether.
        const std::string image =
            withImage ? R"(, "m_backgroundImage": {"ref": 1, "component": "Image"})" : "";
        WriteAsset("Resources/Tests/Fade.prefab.json",
                   std::string(R"({"id": 1, "name": "Fade", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"},
            {"type": "FadeWidget", "fields": {"m_opaqueColor": [0, 0, 0, 1], "m_transparentColor": [1, 1, 1, 0],
             "m_fadeTimeMs": 1000, "m_fadeType": "LINEAR", "m_fadeActionOnStart": ")") +
                       startAction + "\"" + image + "}}]}");
        // The load path is relative to Resources and drops the .prefab.json ending of the file
        // written above.
        auto* object = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Fade"));
        Step();  // starts
        return object->GetComponent<FadeWidget>();
    }
    static float Alpha(FadeWidget* widget) {
        return widget->GetGameObject()->GetComponent<engine::CanvasGroup>()->GetAlpha();
    }
    static engine::Color Colour(FadeWidget* widget) {
        return widget->GetGameObject()->GetComponent<engine::Image>()->GetColor();
    }
};

TEST_F(FadeWidgetTest, AnImmediateFadeOutHidesThenCallsBackOneFrameLater) {
    FadeWidget* widget = MakeWidget(true);
    EXPECT_FALSE(widget->GetGameObject()->IsActiveSelf());  // NOTHING at start hides it
    bool called = false;
    bool hiddenWhenCalled = false;
    widget->Fade(
        FadeWidget::FadeAction::FADE_OUT,
        [&] {
            called = true;
            hiddenWhenCalled = !widget->GetGameObject()->IsActiveSelf();
        },
        BNGameplay::BNEase::Type::NONE, 0);
    // Fade has switched the hidden object on again, and a time of 0 gives it the final look at
    // once. Hiding it and calling back are left to the next frame, in that order.
    EXPECT_TRUE(widget->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0f);
    EXPECT_FLOAT_EQ(Colour(widget).a, 0.0f);
    EXPECT_FLOAT_EQ(Colour(widget).r, 1.0f);  // the transparent colour
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(hiddenWhenCalled);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0f);
}

TEST_F(FadeWidgetTest, DefaultsComeFromTheWidgetAndAFadeInReplacesARunningFadeOut) {
    FadeWidget* widget = MakeWidget(true);
    int outCalls = 0;
    widget->Fade(FadeWidget::FadeAction::FADE_OUT, [&] { ++outCalls; });  // its own 1 s, linear
    // 30 frames of 1 / 60 s make 0.5 s, half of the widget's own 1 s, so the alpha has gone from 1
    // to about 0.5. The tolerance allows for one frame more or less, about 0.017.
    Step(30, 1.0 / 60.0);
    EXPECT_NEAR(Alpha(widget), 0.5f, 0.03f);
    bool inDone = false;
    // Starts while the fade out is half done. The 20 frames that follow make 0.33 s, more than the
    // 200 ms asked for.
    widget->Fade(
        FadeWidget::FadeAction::FADE_IN, [&] { inDone = true; }, BNGameplay::BNEase::Type::NONE, 200);
    Step(20, 1.0 / 60.0);
    EXPECT_TRUE(inDone);
    EXPECT_EQ(outCalls, 0);
    EXPECT_TRUE(widget->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0f);
    EXPECT_FLOAT_EQ(Colour(widget).a, 1.0f);  // the opaque colour
    // More frames give the replaced fade out a chance to show itself. It must neither call back
    // nor hide the widget, even late.
    Step(60);
    EXPECT_EQ(outCalls, 0);
    EXPECT_TRUE(widget->GetGameObject()->IsActiveSelf());
}

TEST_F(FadeWidgetTest, WithoutABackgroundImageOnlyTheAlphaChanges) {
    FadeWidget* widget = MakeWidget(false);
    // The object does have an Image; what is missing is the widget's reference to it, so the
    // colour has to stay as it was.
    const engine::Color before = Colour(widget);
    widget->Fade(FadeWidget::FadeAction::FADE_IN, {}, BNGameplay::BNEase::Type::LINEAR, 100);
    Step(10);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0f);
    EXPECT_EQ(Colour(widget), before);
}

TEST_F(FadeWidgetTest, TheStartActionRunsWhenTheWidgetStarts) {
    FadeWidget* widget = MakeWidget(false, "FADE_IN");
    EXPECT_TRUE(widget->GetGameObject()->IsActiveSelf());
    // MakeWidget has already run the frame that starts the fade; these 70 have to cover its 1 s.
    Step(70);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0f);
}

TEST_F(FadeWidgetTest, TheSplashCoverIsOpaqueUntilTheFirstStageIsGenerated) {
    // The hook is given a pointer to this event, so the event is static and outlives the test
    // body. The hook is set back to null at the end, so that later tests do not start out with it.
    static engine::Event<> generated;
    BNGameplay::SplashCoverHook::SetLevelGeneratedEvent(&generated);
    WriteAsset("Resources/Tests/Cover.prefab.json", R"({"id": 1, "name": "Cover", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"m_alpha": 0.2}},
        {"type": "FakeSplashScreen", "fields": {"m_canvasGroup": {"ref": 1, "component": "CanvasGroup"}}}]})");
    auto* cover = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Cover"));
    const engine::Ref<engine::GameObject> alive(cover);
    // No frame has been stepped yet, so the cover must already have raised the prefab's 0.2 to 1
    // while it was being instantiated.
    EXPECT_FLOAT_EQ(cover->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.0f);
    // Frames alone do not end the cover. Once the event is sent, a single frame is enough for it
    // to be gone.
    Step(3);
    EXPECT_TRUE(alive);
    generated.Send();
    Step();
    EXPECT_FALSE(alive);
    BNGameplay::SplashCoverHook::SetLevelGeneratedEvent(nullptr);
}

}  // namespace
