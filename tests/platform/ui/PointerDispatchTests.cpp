#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/NonDrawingGraphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Screen points on a 540 x 960 screen; a button of 200 x 100 at the centre covers x 170..370,
// y 430..530.
constexpr Vector2 ON_BUTTON{270, 480};
constexpr Vector2 OFF_BUTTON{270, 700};

class PointerDispatchTest : public UiTest {
protected:
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre = {0, 0}) {
        Image* image = MakeImage(name, parent, centre, {200, 100});
        auto* button = image->GetGameObject()->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++m_listenerCalls; });
        return button;
    }
    int m_listenerCalls = 0;
};

TEST_F(PointerDispatchTest, AnAuthoredButtonCallsItsBindingOnceForAPressAndReleaseOnIt) {
    WriteAsset("Resources/Prefabs/Menu.prefab.json", R"({
        "id": 1, "name": "Menu",
        "components": [{"type": "RectTransform", "fields": {"m_anchorMin": [0, 0], "m_anchorMax": [1, 1],
                                                            "m_sizeDelta": [0, 0]}},
                       {"type": "Canvas"}, {"type": "ClickProbe"}],
        "children": [{"id": 2, "name": "Play", "components": [
            {"type": "RectTransform", "fields": {"m_sizeDelta": [200, 100]}},
            {"type": "Image", "fields": {"m_color": [0.2, 0.6, 0.2, 1]}},
            {"type": "Button", "fields": {"m_onClick": [
                {"target": {"ref": 1, "component": "ClickProbe"}, "method": "Clicked"}]}}]}]})");
    GameObject* menuTemplate = Resources::Load<GameObject>("Prefabs/Menu");
    ASSERT_NE(menuTemplate, nullptr);
    GameObject* menu = engine::Instantiate(menuTemplate);
    auto* probe = menu->GetComponent<ClickProbe>();
    auto* button = menu->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Button>();
    button->OnClick().AddListener([this] { ++m_listenerCalls; });
    Step();

    Tap(ON_BUTTON);
    EXPECT_EQ(probe->m_clicks, 1);
    EXPECT_EQ(m_listenerCalls, 1);

    // Press and release within one frame count the same.
    Press(0, ON_BUTTON);
    Release(0, ON_BUTTON);
    Step();
    EXPECT_EQ(probe->m_clicks, 2);
    EXPECT_EQ(m_listenerCalls, 2);
}

TEST_F(PointerDispatchTest, APressReleasedElsewhereDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    MakeButton("Button", canvas->GetTransform());
    Press(0, ON_BUTTON);
    Step();
    Release(0, OFF_BUTTON);
    Step();
    // Nor does a press elsewhere released on the button.
    Press(0, OFF_BUTTON);
    Step();
    Release(0, ON_BUTTON);
    Step();
    EXPECT_EQ(m_listenerCalls, 0);
    // Dragging off and back on before releasing still clicks.
    Press(0, ON_BUTTON);
    Step();
    World().Service<InputSystem>().Script().Move(0, OFF_BUTTON);
    Step();
    Release(0, ON_BUTTON);
    Step();
    EXPECT_EQ(m_listenerCalls, 1);
}

TEST_F(PointerDispatchTest, APressGoesToTheTopmostTarget) {
    Canvas* canvas = MakeCanvas();
    MakeButton("Button", canvas->GetTransform());
    // A later sibling drawn over the button takes the press, and the button gets nothing.
    Image* cover = MakeImage("Cover", canvas->GetTransform(), {0, 0}, {100, 100});
    auto* coverProbe = cover->GetGameObject()->AddComponent<PressProbe>();
    Tap(ON_BUTTON);
    EXPECT_EQ(m_listenerCalls, 0);
    ASSERT_EQ(coverProbe->m_events.size(), 2u);
    EXPECT_TRUE(coverProbe->m_events[0].down);
    EXPECT_FALSE(coverProbe->m_events[1].down);
    // Where the cover does not reach, the button is hit.
    Tap({180, 480});
    EXPECT_EQ(m_listenerCalls, 1);

    // A cover that is no raycast target, or lies under a group that lets rays through, is skipped.
    cover->SetRaycastTarget(false);
    Tap(ON_BUTTON);
    EXPECT_EQ(m_listenerCalls, 2);
    cover->SetRaycastTarget(true);
    auto* group = cover->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap(ON_BUTTON);
    EXPECT_EQ(m_listenerCalls, 3);

    // An invisible hit area on a canvas of a higher sort order, made earlier, still wins.
    Canvas* overlay = MakeCanvas("Overlay", 5);
    RectTransform* area = MakeRect("Area", overlay->GetTransform(), {0, 0}, {540, 960});
    area->GetGameObject()->AddComponent<NonDrawingGraphic>();
    auto* areaProbe = area->GetGameObject()->AddComponent<PressProbe>();
    canvas->SetSortingOrder(1);
    Tap(ON_BUTTON);
    EXPECT_EQ(m_listenerCalls, 3);
    EXPECT_EQ(areaProbe->m_events.size(), 2u);
    // Hidden, it takes nothing.
    area->GetGameObject()->SetActive(false);
    Tap(ON_BUTTON);
    EXPECT_EQ(m_listenerCalls, 4);
}

TEST_F(PointerDispatchTest, PointersAreTrackedByIdAndReleasesGoToWhatGotThePress) {
    Canvas* canvas = MakeCanvas();
    Image* left = MakeImage("Left", canvas->GetTransform(), {-150, 0}, {200, 100});
    Image* right = MakeImage("Right", canvas->GetTransform(), {150, 0}, {200, 100});
    auto* leftProbe = left->GetGameObject()->AddComponent<PressProbe>();
    auto* rightProbe = right->GetGameObject()->AddComponent<PressProbe>();
    const Vector2 onLeft{120, 480}, onRight{420, 480};
    Press(3, onLeft);
    Press(7, onRight);
    Step();
    // Pointer 3 is released over the right one: the release still goes to the left one.
    Release(3, onRight);
    Step();
    Release(7, onRight);
    Step();
    ASSERT_EQ(leftProbe->m_events.size(), 2u);
    EXPECT_EQ(leftProbe->m_events[1].pointerId, 3);
    EXPECT_FALSE(leftProbe->m_events[1].down);
    EXPECT_EQ(leftProbe->m_events[1].position, onRight);
    EXPECT_EQ(leftProbe->m_events[1].pressPosition, onLeft);
    ASSERT_EQ(rightProbe->m_events.size(), 2u);
    EXPECT_EQ(rightProbe->m_events[0].pointerId, 7);
    EXPECT_EQ(rightProbe->m_events[1].pointerId, 7);
}

TEST_F(PointerDispatchTest, APressSelectsAnInteractableSelectable) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Button", canvas->GetTransform());
    EventSystem& events = EventSystem::Current();
    Press(0, ON_BUTTON);
    Step();
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), button->GetGameObject());
    Release(0, ON_BUTTON);
    Step();
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), button->GetGameObject());
    // A press on nothing clears the selection.
    Tap(OFF_BUTTON);
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), nullptr);

    // Not interactable (itself or through a group above it): neither selected nor clicked.
    button->SetInteractable(false);
    Tap(ON_BUTTON);
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), nullptr);
    button->SetInteractable(true);
    canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(ON_BUTTON);
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(m_listenerCalls, 1);  // the first tap only
}

}  // namespace
