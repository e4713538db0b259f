/*
 * Feeds scripted pointers to touch areas and checks the events they raise and what the joystick,
 * drag and offset controls report. A pointer change in pixels takes effect in the next Step, so
 * each scripted press, move or release is followed by one before its result is read. Touch areas
 * raise the static TouchArea::Input event, while the controls call the start, change and stop
 * methods of a probe. Reported offsets are fractions of the 1000-pixel screen width, so 100 pixels
 * read as 0.1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/DragControl.h"
#include "framework/widgets/IDragControllable.h"
#include "framework/widgets/IJoyControllable.h"
#include "framework/widgets/IOffsetControllable.h"
#include "framework/widgets/OffsetControl.h"
#include "framework/widgets/TouchArea.h"
#include "framework/widgets/VirtualJoystick.h"
#include "framework/widgets/WidgetTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

using namespace BNGameplay;
using engine::Vector2;

namespace {

// Counts starts and stops and keeps each reported offset. One template serves the joystick, drag
// and offset interfaces, because each declares these same three methods; an interface without one
// of them would not compile here.
template <class Interface>
class ControlProbe : public engine::Behaviour, public Interface {
public:
    void ControlChanged(Vector2 offset) override { m_changes.push_back(offset); }
    void ControlStop() override { ++m_stops; }
    void ControlStart() override { ++m_starts; }
    std::vector<Vector2> m_changes;
    int m_starts = 0;
    int m_stops = 0;
};

using JoyProbe = ControlProbe<IJoyControllable>;

// A 1000 x 1000 screen under one canvas.
class InputWidgetTest : public TestWorld {
protected:
    InputWidgetTest() {
        engine::RegisterUiTypes();
        RegisterWidgetTypes();
        engine::Screen::SetSize(1000, 1000);
        m_canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        // Input is static, so m_events gets the events of all areas in one list, in the order they
        // were raised.
        m_subscription =
            TouchArea::Input.Subscribe([this](TouchArea::PressType t) { m_events.push_back(t); });
    }
    // A touch area of `size` centred `centre` pixels from the screen's centre.
    TouchArea* MakeArea(Vector2 centre, Vector2 size, bool multiTouch = true) {
        engine::GameObject* object =
            engine::GameObject::Create("Area", m_canvas->GetGameObject()->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        object->AddComponent<engine::Image>();
        auto* area = object->AddComponent<TouchArea>();
        area->m_supportMultiTouch = multiTouch;
        return area;
    }
    engine::ScriptedInputSource& Script() { return World().Service<engine::InputSystem>().Script(); }

    engine::Canvas* m_canvas = nullptr;
    std::vector<TouchArea::PressType> m_events;
    engine::Subscription m_subscription;
};

using Press = TouchArea::PressType;

TEST_F(InputWidgetTest, WithoutMultiTouchOnlyTheFirstPointerCountsAndDisablingReleases) {
    // Centred 250 pixels left of the middle and 500 wide, this area covers x from 0 to 500. The
    // next one covers 500 to 1000, so the two presses land in different areas.
    TouchArea* left = MakeArea({-250, 0}, {500, 1000}, false);
    MakeArea({250, 0}, {500, 1000}, false);
    Step();
    Script().Press(3, {250, 500});
    Step();
    Script().Press(4, {750, 500});  // second area while the first holds: ignored
    Step();
    Script().Release(4, {750, 500});  // a pointer the second area never accepted
    Step();
    // Neither the ignored press nor its release raised anything, and the first pointer's hold is
    // intact.
    EXPECT_EQ(m_events, (std::vector<Press>{Press::DOWN}));
    EXPECT_TRUE(TouchArea::IsInputDown());

    // Disabling the held area raises UP at once, with no release and no Step. Listeners are thus
    // not left with a press that has no end.
    left->GetGameObject()->SetActive(false);
    EXPECT_EQ(m_events, (std::vector<Press>{Press::DOWN, Press::UP}));
    EXPECT_FALSE(TouchArea::IsInputDown());
}

TEST_F(InputWidgetTest, WithMultiTouchEveryPressAndReleaseIsRaised) {
    MakeArea({0, 0}, {1000, 1000});
    Step();
    Script().Press(0, {100, 100});
    Script().Press(1, {900, 900});
    Step();
    Script().Release(1, {900, 900});
    Step();
    // Any finger's release clears the shared flag, even with another still down.
    EXPECT_EQ(m_events, (std::vector<Press>{Press::DOWN, Press::DOWN, Press::UP}));
    EXPECT_FALSE(TouchArea::IsInputDown());
}

class JoystickTest : public InputWidgetTest {
protected:
    // Covers the whole screen with one area, so a press anywhere can reach the joystick.
    JoystickTest() {
        MakeArea({0, 0}, {1000, 1000});
        engine::GameObject* object = engine::GameObject::Create("Joystick");
        m_probe = object->AddComponent<JoyProbe>();
        m_stick = object->AddComponent<VirtualJoystick>();
        Step();  // Start finds the receiver on its own object
    }
    // Uses pointer 0, as MoveTo does, so a move continues the press made here.
    void PressAt(Vector2 at) {
        Script().Press(0, at);
        Step();
    }
    void MoveTo(Vector2 at) {
        Script().Move(0, at);
        Step();
    }
    JoyProbe* m_probe = nullptr;
    VirtualJoystick* m_stick = nullptr;
};

TEST_F(JoystickTest, ReportsNothingInsideTheDeadZoneThenAlwaysTheFullRadius) {
    PressAt({500, 500});
    EXPECT_EQ(m_probe->m_starts, 1);
    MoveTo({530, 500});  // 0.03 screen widths
    EXPECT_TRUE(m_probe->m_changes.empty());

    struct Case {
        Vector2 pointer;
        Vector2 reported;
    };
    // The cases run in this order within one press. The second reports the full 0.3 at only 10
    // pixels from the base because the first, at 60 pixels, had already left the dead zone. On the
    // base itself there is no direction, so the offset is zero.
    const Case cases[] = {
        {{560, 500}, {0.3f, 0}},  // out of the dead zone: full length
        {{510, 500}, {0.3f, 0}},  // back near the base: still full length
        {{500, 600}, {0, 0.3f}},
        {{500, 500}, {0, 0}},  // exactly on the base
    };
    for (const Case& c : cases) {
        MoveTo(c.pointer);
        // back() needs a non-empty list, so the test stops here if nothing was reported.
        ASSERT_FALSE(m_probe->m_changes.empty());
        EXPECT_NEAR(m_probe->m_changes.back().x, c.reported.x, 1e-5f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(m_probe->m_changes.back().y, c.reported.y, 1e-5f) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(JoystickTest, FollowingInputDragsTheBaseOneRadiusBehindTheFinger) {
    m_stick->m_followInput = true;
    PressAt({200, 500});
    MoveTo({800, 500});  // twice the radius
    // The finger is 600 pixels from the base and the radius is 300, so the base is pulled to 800 -
    // 300 = 500 and the handle stays at full reach.
    EXPECT_NEAR(m_stick->GetBasePosition().x, 500.0f, 1e-3f);
    EXPECT_NEAR(m_stick->GetHandleOffset().x, 300.0f, 1e-3f);
    // Without following, the base stays and the handle is cut to the radius.
    Script().Release(0, {800, 500});
    Step();
    // Changed between two presses, so the next press puts the base at 200 again under the new
    // setting.
    m_stick->m_followInput = false;
    PressAt({200, 500});
    MoveTo({800, 500});
    EXPECT_NEAR(m_stick->GetBasePosition().x, 200.0f, 1e-3f);
    // The finger is again 600 pixels away, but only the handle's offset is cut to 300.
    EXPECT_NEAR(m_stick->GetHandleOffset().x, 300.0f, 1e-3f);
}

TEST_F(JoystickTest, DisablingDuringAPressStopsOnceAndDisabledInputIgnoresPresses) {
    PressAt({500, 500});
    // Ends the running press, so the receiver gets its stop without a release.
    m_stick->SetEnabled(false);
    EXPECT_EQ(m_probe->m_stops, 1);
    Script().Release(0, {500, 500});  // not listening any more
    Step();
    m_stick->SetEnabled(true);
    EXPECT_EQ(m_probe->m_stops, 1);
    // The release came while the stick was disabled. The press is over all the same, and enabling
    // the stick again neither revives it nor sends a second stop.
    EXPECT_FALSE(m_stick->IsPressed());

    // Turns off input while the component stays enabled. With no press running, there is nothing
    // to stop.
    m_stick->ToggleInputEnabled(false);  // idle: nothing happens
    EXPECT_EQ(m_probe->m_stops, 1);
    PressAt({500, 500});
    MoveTo({700, 500});
    // Still the one start from the first press. The move of 200 pixels is far outside the dead
    // zone, so only the disabled input keeps it from being reported.
    EXPECT_EQ(m_probe->m_starts, 1);
    EXPECT_TRUE(m_probe->m_changes.empty());
}

TEST_F(InputWidgetTest, DragReportsPerFrameMovesAndOffsetTheMoveSinceThePress) {
    MakeArea({0, 0}, {1000, 1000});
    engine::GameObject* object = engine::GameObject::Create("Controls");
    auto* dragProbe = object->AddComponent<ControlProbe<IDragControllable>>();
    auto* offsetProbe = object->AddComponent<ControlProbe<IOffsetControllable>>();
    // Each control gets its own probe by hand, which keeps the two records apart on the shared
    // object.
    object->AddComponent<DragControl>()->RegisterControllable(dragProbe);
    object->AddComponent<OffsetControl>()->RegisterControllable(offsetProbe);
    Step();
    Script().Press(0, {100, 100});
    Step();
    for (float x : {200.0f, 300.0f}) {
        Script().Move(0, {x, 100});
        Step();
    }
    ASSERT_EQ(dragProbe->m_changes.size(), 2u);
    ASSERT_EQ(offsetProbe->m_changes.size(), 2u);
    // The second move tells the two apart: from 200 to 300 is 0.1 since the last frame, but 0.2
    // since the press at 100. After the first move both distances were 0.1.
    EXPECT_NEAR(dragProbe->m_changes[1].x, 0.1f, 1e-5f);
    EXPECT_NEAR(offsetProbe->m_changes[1].x, 0.2f, 1e-5f);
    EXPECT_EQ(dragProbe->m_starts, 1);
}

}  // namespace
