/*
 * Follows a popup from ShowPopup to its destruction and checks the callback, the static popup
 * count, the shown and closed events and the analytics calls on the way. Two prefabs split the
 * cases: one has an animator and an outro, so Close has to wait for the animation, while the other
 * has neither and is gone before Close returns. The fixture installs the canvas and the facade,
 * then records the published events, which the tests compare with the expected sequence. Refusals
 * are covered too: without a canvas, a template or the requested component, ShowPopup returns null
 * and leaves no trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/CoreUIInterface.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/Umbrella.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/IPopupAnalytics.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpInfo.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::PopUpBase;

// "Intro" is the entry state (0.3 s, then "Idle"); "Outro" takes 0.5 s.
const char* const POPUP_CONTROLLER = R"({"layers": [{"name": "Base Layer", "default": "Intro", "states": [
    {"name": "Intro", "next": "Idle", "clip": {"curves": [{"property": "localScale",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [1, 1, 1]}]}]}},
    {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "Outro", "clip": {"curves": [{"property": "localScale",
        "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [0, 0, 0]}]}]}}]}]})";

// The UIAnimator lists the same three state names as the controller, since it refuses to play a
// name it has not been given. PopUpBase shares the object with both animators.
const char* const ANIMATED_POPUP = R"({"id": 1, "name": "AnimatedPopup", "components": [
    {"type": "Animator", "fields": {"m_controller": {"asset": "Anim/Popup"}}},
    {"type": "UIAnimator", "fields": {"m_animStates": [
        {"animationName": "Intro"}, {"animationName": "Idle"}, {"animationName": "Outro"}]}},
    {"type": "PopUpBase"}]})";

const char* const PLAIN_POPUP = R"({"id": 1, "name": "PlainPopup", "components": [{"type": "PopUpBase"}]})";

// Writes each analytics call as one line of text, so a test can compare calls, keys and their
// order in a single vector.
struct RecordingAnalytics : BNCore::IPopupAnalytics {
    int OpenPopupEvent(const std::string& popupType) override {
        calls.push_back("open " + popupType);
        // A fixed key: finding 7 in the later "mark" and "close" lines shows that the popup kept
        // the key it got on opening.
        return 7;
    }
    void SetCloseTypeIfUnset(int key, const std::string&, const std::string& closeType) override {
        calls.push_back("mark " + std::to_string(key) + " " + closeType);
    }
    void ClosePopupEvent(int key) override { calls.push_back("close " + std::to_string(key)); }
    std::vector<std::string> calls;
};

// Sets up a canvas, hook, CoreUI and facade, then listens to the three popup notifications. The
// hook is made directly and not from a prefab, as these tests ask for popups by path.
class PopUpTest : public TestWorld {
protected:
    PopUpTest() {
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        WriteAsset("Resources/Anim/Popup.controller.json", POPUP_CONTROLLER);
        WriteAsset("Resources/Prefabs/Popups/AnimatedPopup.prefab.json", ANIMATED_POPUP);
        WriteAsset("Resources/Prefabs/Popups/PlainPopup.prefab.json", PLAIN_POPUP);

        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_hook = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
        m_hook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_hook);
        BNCore::CoreServices services;
        services.coreUI = coreUI;
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);

        // Records the count carried by each event and not just the number of events, so a wrong or
        // missing value shows up in the sequence.
        m_subs.push_back(BNCore::UIEvents::PopUpShown.Subscribe([this](int n) { m_counts.push_back(n); }));
        m_subs.push_back(BNCore::CoreEvents::PopupShown.Subscribe([this](PopUpBase*) { ++m_shown; }));
        m_subs.push_back(BNCore::CoreEvents::PopupClosed.Subscribe([this](PopUpBase*) { ++m_closed; }));
    }

    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_hook = nullptr;
    std::vector<engine::Subscription> m_subs;
    std::vector<int> m_counts;
    int m_shown = 0;
    int m_closed = 0;
};

TEST_F(PopUpTest, PopupPlaysIntroThenOutroAndCallsBackOnce) {
    int closed = 0;
    // The callback is passed on opening but belongs to closing: it runs when the popup has gone.
    PopUpBase* popup =
        PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/AnimatedPopup", [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    engine::Ref<PopUpBase> ref(popup);
    auto* animator = popup->GetGameObject()->GetComponent<BNCore::UIAnimator>();
    EXPECT_EQ(popup->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(m_counts, std::vector<int>{1});
    EXPECT_EQ(m_shown, 1);

    Step(1, 0.1);
    EXPECT_EQ(animator->GetCurrentAnim(), "Intro");  // the template animator's entry state
    // Now 0.5 s in, past the 0.3 s intro, so the controller has moved on to Idle by itself.
    Step(4, 0.1);
    EXPECT_EQ(animator->GetCurrentAnim(), "Idle");

    popup->Close();
    popup->Close();  // a second tap while the outro runs changes nothing
    // Close has only started the outro; the callback waits for its end.
    EXPECT_EQ(closed, 0);
    // At 0.2 s of a 0.5 s outro the popup still exists and still counts as active.
    Step(2, 0.1);
    EXPECT_EQ(animator->GetCurrentAnim(), "Outro");
    EXPECT_TRUE(ref);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    // 0.8 s after Close the outro is over. The callback, the destruction, the lower count and the
    // closed event all belong to this moment and not to the Close call.
    Step(6, 0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_counts, (std::vector<int>{1, 0}));
    EXPECT_EQ(m_closed, 1);
    // Further frames must not bring a second callback, even though Close was called twice.
    Step(3, 0.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpTest, PopupWithoutOutroClosesInsideCloseAndOnlyOnce) {
    RecordingAnalytics analytics;
    // Installed before the popup is shown, so that CreateSchema below reports to this recorder.
    World().Service<BNCore::PopupAnalytics>().Set(&analytics);
    int closed = 0;
    PopUpBase* popup = PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PlainPopup", [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    popup->CreateSchema();
    popup->CreateSchema();  // one event per popup
    engine::Ref<PopUpBase> ref(popup);
    // A press closes like Close but also marks the close type, which is where the "mark 7 Close"
    // entry comes from.
    popup->OnClosedPopUpPressed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ref);
    popup->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_closed, 1);
    // The close type has to be marked before the event is closed. The second CreateSchema adds no
    // further "open", and the popup's type name is what gets reported.
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"open PopUpBase", "mark 7 Close", "close 7"}));
}

TEST_F(PopUpTest, RefusedOutroClosesAtOnce) {
    int closed = 0;
    PopUpBase* popup =
        PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/AnimatedPopup", [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    Step(1, 0.1);
    // A disabled animator makes UIAnimator refuse the outro, so no end-of-animation callback will
    // come. Close must then finish by itself, or the popup would stay open for good.
    popup->GetGameObject()->GetComponent<engine::Animator>()->SetEnabled(false);
    popup->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    // The fallback is not silent: a warning naming the refused state is logged.
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "Outro"));
}

TEST_F(PopUpTest, WithoutRootCanvasNothingIsMadeCountedOrAnnounced) {
    // Removes the canvas that popups are parented to; the fixture had set it.
    m_hook->SetCanvas(nullptr);
    int closed = 0;
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PlainPopup", [&closed] { ++closed; }), nullptr);
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/Missing"), nullptr);
    // A template without the asked-for popup type is not copied either.
    m_hook->SetCanvas(m_canvas);
    // The template exists and the canvas is back, so the null result comes from the missing
    // PopUpInfo component alone.
    EXPECT_EQ(PopUpBase::ShowPopup<BNCore::PopUpInfo>("Prefabs/Popups/PlainPopup"), nullptr);
    // Checks all the refused calls together: no child, no count and no event was left behind.
    EXPECT_EQ(m_canvas->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(m_counts.empty());
    EXPECT_EQ(m_shown, 0);

    // A bare copy of a template was never counted, so destroying it leaves the count alone.
    PopUpBase* shown = PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PlainPopup");
    ASSERT_NE(shown, nullptr);
    // Instantiated directly and not through ShowPopup, so the count stays at 1 for the popup shown
    // above.
    engine::GameObject* bare = World().Instantiate(
        engine::Resources::Load<engine::GameObject>("Prefabs/Popups/PlainPopup"), nullptr);
    engine::Object::DestroyImmediate(bare);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(m_closed, 0);
    // A refused ShowPopup drops its callback without running it.
    EXPECT_EQ(closed, 0);
}

TEST_F(PopUpTest, BackPressClosesOnlyALonePopup) {
    PopUpBase* first = PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PlainPopup");
    PopUpBase* second = PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PlainPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A later popup is a later sibling.
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);  // drawn on top
    // With two popups open a back press closes neither of them, not even the top one.
    BNCore::CoreEvents::SendSystemBackPressedEvent();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    // The plain popup has no outro, so it is gone at once and the next back press finds a lone
    // popup.
    second->Close();
    BNCore::CoreEvents::SendSystemBackPressedEvent();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    // Two opens give 1 and 2, then second->Close() gives 1 and the last back press gives 0. The
    // ignored back press adds no entry.
    EXPECT_EQ(m_counts, (std::vector<int>{1, 2, 1, 0}));
}

}  // namespace
