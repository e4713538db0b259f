/*
 * Drives ScreenManager through push, pop and replace and checks the three things each call
 * changes: the stack, which screens are active and the sibling order under the root canvas.
 * Sibling order is drawing order, so a lower index means further back. Destroyed screens are
 * checked through Ref handles after a Step, while stack contents and active flags can be read
 * straight after the call. Popups sharing the canvas must stay in front of newly made screens.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/CoreUITypes.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/Screen.h"
#include "core/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNUserInterface::Screen;
using BNUserInterface::ScreenManager;

// Writes four prefabs that differ only in name and hands the manager its canvas, which becomes the
// parent of the pushed screens.
class ScreenManagerTest : public TestWorld {
protected:
    ScreenManagerTest() {
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        for (const char* name : {"A", "B", "C", "D"}) {
            WriteAsset(
                std::string("Resources/Prefabs/Screens/") + name + ".prefab.json",
                std::string(R"({"id": 1, "name": ")") + name + R"(", "components": [{"type": "Screen"}]})");
        }
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_manager = ScreenManager::Instance();
        m_manager->SetRootCanvas(m_canvas);
    }
    // Defaults to the common case: the new screen goes in front and the previous one is switched
    // off.
    Screen* Push(const std::string& name, bool behind = false, bool disablePrevious = true) {
        return m_manager->PushScreen("Prefabs/Screens/" + name, behind, disablePrevious);
    }
    // Reads the screen's own active flag, the one the manager switches, whatever the state of its
    // parents.
    static bool Active(const Screen* screen) { return screen->GetGameObject()->IsActiveSelf(); }

    engine::Canvas* m_canvas = nullptr;
    ScreenManager* m_manager = nullptr;
};

TEST_F(ScreenManagerTest, PushHidesTheScreenBelowAndPopShowsItAgain) {
    Screen* a = Push("A");
    Screen* b = Push("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_FALSE(Active(a));
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(m_manager->GetCurrentScreen(), b);

    engine::Ref<Screen> popped(b);
    // PopScreen returns the screen that is now on top, not the one removed.
    EXPECT_EQ(m_manager->PopScreen(), a);
    EXPECT_TRUE(Active(a));
    // Gives the popped screen a frame to be destroyed before the handle is checked.
    Step();
    EXPECT_FALSE(popped);
    EXPECT_EQ(m_manager->GetScreenStackCount(), 1);

    // Removes the last screen, so nothing is left beneath to return.
    EXPECT_EQ(m_manager->PopScreen(), nullptr);
    EXPECT_EQ(m_manager->PopScreen(), nullptr);  // empty stack: nothing to act on
    // A missing prefab gives null and leaves the stack untouched.
    EXPECT_EQ(m_manager->PushScreen("Prefabs/Screens/Missing"), nullptr);
    EXPECT_EQ(m_manager->GetScreenStackCount(), 0);
}

TEST_F(ScreenManagerTest, PushBehindDrawsUnderThePreviousScreen) {
    Screen* a = Push("A");
    // The two flags are independent: behind sets the drawing order, and passing false for the
    // other keeps A active.
    Screen* b = Push("B", true, false);
    EXPECT_LT(b->GetTransform()->GetSiblingIndex(), a->GetTransform()->GetSiblingIndex());
    EXPECT_TRUE(Active(a));  // kept visible on request
    // Placed below B, the previous top, and B is hidden because disablePrevious is back at its
    // default.
    Screen* c = Push("C", true);
    EXPECT_LT(c->GetTransform()->GetSiblingIndex(), b->GetTransform()->GetSiblingIndex());
    EXPECT_FALSE(Active(b));
}

TEST_F(ScreenManagerTest, AScreenMadeWhileAPopupIsOpenGoesUnderThePopup) {
    Screen* a = Push("A");
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    // Attached by hand under the canvas and not shown through ShowPopup, so the manager has to
    // find it among the canvas's children.
    popup->AddComponent<BNCore::PopUpBase>();
    popup->GetTransform()->SetParent(m_canvas->GetTransform());
    Screen* b = m_manager->ReplaceScreen("Prefabs/Screens/B");
    Screen* c = Push("C");
    EXPECT_LT(a->GetTransform()->GetSiblingIndex(), popup->GetTransform()->GetSiblingIndex());
    EXPECT_LT(b->GetTransform()->GetSiblingIndex(), popup->GetTransform()->GetSiblingIndex());
    EXPECT_LT(c->GetTransform()->GetSiblingIndex(), popup->GetTransform()->GetSiblingIndex());
    // Among themselves the screens keep their normal order, with the later C above B and both
    // below the popup.
    EXPECT_LT(b->GetTransform()->GetSiblingIndex(), c->GetTransform()->GetSiblingIndex());
}

TEST_F(ScreenManagerTest, ReplaceSwapsTheTopAndReplaceAllLeavesOneScreen) {
    Screen* a = Push("A");
    engine::Ref<Screen> b(Push("B"));
    Screen* c = m_manager->ReplaceScreen("Prefabs/Screens/C");
    Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(m_manager->GetScreenStack(), (std::vector<Screen*>{a, c}));
    // The replacement took over B's place on top, so A stays hidden.
    EXPECT_FALSE(Active(a));

    engine::Ref<Screen> oldA(a);
    engine::Ref<Screen> oldC(c);
    // The stack is now A, C, B, which makes the next call clear hidden screens as well as the top
    // one.
    engine::Ref<Screen> oldB(Push("B"));
    Screen* d = m_manager->ReplaceAllScreens("Prefabs/Screens/D");
    Step();
    EXPECT_FALSE(oldA);
    EXPECT_FALSE(oldB);
    EXPECT_FALSE(oldC);
    EXPECT_EQ(m_manager->GetScreenStack(), std::vector<Screen*>{d});
    EXPECT_TRUE(Active(d));
}

}  // namespace
