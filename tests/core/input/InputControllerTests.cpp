/*
 * Scripts finger presses and popup events, then checks what BNInputController answers for each
 * finger. One fixture configures the controller directly, with fake popups and a name lookup of
 * its own; the other initialises it from a hook prefab, with real popup components. A script
 * change takes effect in the next Step, and the down and up edges last for that frame alone, so a
 * Reader component samples them from inside the frame. Popups reach the controller through the
 * shown and closed events of CoreEvents, which raise and lower its blocking count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/boot/CoreInputInterface.h"
#include "core/boot/CoreTypes.h"
#include "core/events/CoreEvents.h"
#include "core/input/BNInputController.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/PopUpBase.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TestWorld.h"

using namespace BNCore;
using engine::Vector2;

namespace {

// Reads the controller in its Update, as the joystick and the car do.
class Reader : public engine::Behaviour {
public:
    // Adds one entry per frame, so the position in m_seen is the number of frames since the reader
    // was added.
    void Update() override {
        m_seen.push_back({m_controller->GetMouseButtonDown(m_finger), m_controller->GetMouseButton(m_finger),
                          m_controller->GetMouseButtonUp(m_finger)});
    }
    struct Seen {
        bool down, held, up;
        bool operator==(const Seen&) const = default;
    };
    // Must be set before the first Step, since Update uses it without a check; AddReader does so.
    BNInputController* m_controller = nullptr;
    int m_finger = 0;
    std::vector<Seen> m_seen;
};

// Stand-ins for shown popups: the controller only compares them by identity and by type name.
struct FakePopup {
    char tag = 0;
};

class InputControllerTest : public TestWorld {
protected:
    InputControllerTest() {
        m_controller = BNInputController::Create();
        // Samples fingers 0 and 1, and lets popups of the one named type block input.
        m_controller->Configure(2, true, {"PopUpBlocking"});
        // Replaces the type lookup, so the fake popups are never read as real ones. A pointer that
        // didn't pass through Popup() gets an empty name, which matches no blocking type.
        m_controller->SetPopupTypeName([this](const PopUpBase* p) { return m_types[p]; });
    }
    // The result is an address to compare and look up, not a usable popup: calling anything on it
    // would be undefined behaviour.
    PopUpBase* Popup(FakePopup& fake, const std::string& type) {
        auto* p = reinterpret_cast<PopUpBase*>(&fake);
        m_types[p] = type;
        return p;
    }
    Reader* AddReader(int finger) {
        auto* reader = engine::GameObject::Create("Reader")->AddComponent<Reader>();
        reader->m_controller = m_controller;
        reader->m_finger = finger;
        return reader;
    }
    engine::ScriptedInputSource& Script() { return World().Service<engine::InputSystem>().Script(); }

    BNInputController* m_controller = nullptr;
    std::map<const PopUpBase*, std::string> m_types;
};

using Seen = Reader::Seen;

TEST_F(InputControllerTest, EachFingerHasItsOwnEdgesSeenOnlyInTheirFrame) {
    Reader* first = AddReader(0);
    Reader* second = AddReader(1);
    Step();  // readers start
    Script().Press(1, {10, 10});
    Step();
    Step();
    Script().Release(1, {10, 10});
    // One finger lifts and the other lands in the same frame, which would show any edge state
    // shared between them.
    Script().Press(0, {20, 20});
    Step();
    // Four steps give four entries: idle, pressed, held, released. In the frame of the press down
    // and held are both true; in the frame of the release held is already false.
    EXPECT_EQ(second->m_seen,
              (std::vector<Seen>{
                  {false, false, false}, {true, true, false}, {false, true, false}, {false, false, true}}));
    EXPECT_EQ(first->m_seen.back(), (Seen{true, true, false}));
    // After the frame the edges are gone, the hold stays.
    EXPECT_FALSE(m_controller->GetMouseButtonDown(0));
    EXPECT_FALSE(m_controller->GetMouseButtonUp(1));
    EXPECT_TRUE(m_controller->GetMouseButton(0));
}

TEST_F(InputControllerTest, FingersOutsideTheSampledRangeAnswerFalse) {
    Script().Press(0, {1, 1});
    // Finger 2 really is pressed, so its false answer below comes from the range limit and not
    // from a lack of input.
    Script().Press(2, {1, 1});
    Step();
    // Proves that input does get through before the false answers are checked.
    ASSERT_TRUE(m_controller->GetMouseButton(0));
    // One below the range, the first index past it, and one far outside.
    for (int finger : {-1, 2, 100}) {
        EXPECT_FALSE(m_controller->GetMouseButton(finger)) << finger;
        EXPECT_FALSE(m_controller->GetMouseButtonDown(finger)) << finger;
        EXPECT_FALSE(m_controller->GetMouseButtonUp(finger)) << finger;
    }
    // A negative finger count is refused with an error.
    EXPECT_THROW(m_controller->Configure(-1, true, {}), engine::Error);
}

TEST_F(InputControllerTest, ABlockingPopupRefusesInputUntilItClosesOthersChangeNothing) {
    FakePopup blockingFake, otherFake;
    PopUpBase* blocking = Popup(blockingFake, "PopUpBlocking");
    PopUpBase* other = Popup(otherFake, "PopUpInfo");
    Reader* reader = AddReader(0);
    Step();
    // Never released in this test, so the finger stays down through everything that follows.
    Script().Press(0, {5, 5});
    CoreEvents::SendPopupShownEvent(other);
    Step();
    EXPECT_EQ(reader->m_seen.back(), (Seen{true, true, false}));

    CoreEvents::SendPopupShownEvent(blocking);
    CoreEvents::SendPopupShownEvent(blocking);  // counted once
    Step();
    // Blocking hides the hold as well as the edges, though the finger is still down.
    EXPECT_EQ(reader->m_seen.back(), (Seen{false, false, false}));
    EXPECT_EQ(m_controller->BlockingPopupCount(), 1u);

    // Closing a popup that never blocked must not lower the count, or input would return too
    // early.
    CoreEvents::SendPopupClosedEvent(other);
    Step();
    EXPECT_EQ(reader->m_seen.back(), (Seen{false, false, false}));

    CoreEvents::SendPopupClosedEvent(blocking);
    Step();
    // The hold comes back without a new down edge: the press was reported before the block and is
    // not repeated. One close is enough although the popup was announced twice.
    EXPECT_EQ(reader->m_seen.back(), (Seen{false, true, false}));
}

}  // namespace

namespace {

// These two differ in the type of their popup component, which is what decides whether a shown
// copy blocks.
const char* const INFO_POPUP = R"({"id": 1, "name": "InfoPopup", "components": [{"type": "PopUpInfo"}]})";
const char* const PLAIN_POPUP = R"({"id": 1, "name": "PlainPopup", "components": [{"type": "PopUpBase"}]})";
const char* const NO_POPUP = R"({"id": 1, "name": "NoPopup", "components": []})";
// The hook lists a template without a popup first: it is skipped, the others still block.
const char* const INPUT_HOOK = R"({"id": 1, "name": "Input", "components": [{"type": "CoreInputInterface",
    "fields": {"m_maxFingerCount": 2, "m_popUpsToStopInput": [
        {"asset": "Prefabs/NoPopup"}, {"asset": "Prefabs/InfoPopup"}, {"asset": "Prefabs/InfoPopup"}]}}]})";

// The controller as the boot sets it up: blocking types taken from the hook's popup templates.
class InputControllerFromHookTest : public TestWorld {
protected:
    InputControllerFromHookTest() {
        // Types are registered before any prefab is loaded, and the popup prefabs are written
        // before the hook that refers to them is copied.
        RegisterCoreTypes();
        RegisterCoreUITypes();
        WriteAsset("Resources/Prefabs/InfoPopup.prefab.json", INFO_POPUP);
        WriteAsset("Resources/Prefabs/PlainPopup.prefab.json", PLAIN_POPUP);
        WriteAsset("Resources/Prefabs/NoPopup.prefab.json", NO_POPUP);
        WriteAsset("Resources/Prefabs/Input.prefab.json", INPUT_HOOK);
        m_controller = BNInputController::Create();
        m_controller->Initialise(Copy("Prefabs/Input")->GetComponent<CoreInputInterface>());
    }
    // Makes a new object each time, so a shown popup is never the template in the hook's list; a
    // match has to go by type.
    engine::GameObject* Copy(const std::string& path) {
        return World().Instantiate(engine::Resources::Load<engine::GameObject>(path), nullptr);
    }
    // Sends the shown event by hand, standing in for the popup's own opening.
    PopUpBase* Show(const std::string& path) {
        PopUpBase* popup = Copy(path)->GetComponent<PopUpBase>();
        CoreEvents::SendPopupShownEvent(popup);
        return popup;
    }

    BNInputController* m_controller = nullptr;
};

TEST_F(InputControllerFromHookTest, ShownCopyOfABlockingTemplateRefusesInputOtherPopupTypesDoNot) {
    EXPECT_EQ(m_controller->GetMaxFingerCount(), 2);
    // The template without a popup leaves a warning instead of stopping the set-up.
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "no popup on its root"));

    // Its component is plain PopUpBase. Blocking goes by the exact type, so the listed PopUpInfo
    // doesn't bring its base type along.
    Show("Prefabs/PlainPopup");
    EXPECT_EQ(m_controller->BlockingPopupCount(), 0u);

    PopUpBase* info = Show("Prefabs/InfoPopup");
    // One, although the hook lists this template twice.
    EXPECT_EQ(m_controller->BlockingPopupCount(), 1u);
    CoreEvents::SendPopupClosedEvent(info);
    EXPECT_EQ(m_controller->BlockingPopupCount(), 0u);
}

TEST_F(InputControllerFromHookTest, WithoutAHookNothingBlocks) {
    // A second set-up with no hook replaces what the constructor configured: back to one finger
    // and no blocking types.
    m_controller->Initialise(nullptr);
    EXPECT_EQ(m_controller->GetMaxFingerCount(), 1);
    Show("Prefabs/InfoPopup");
    EXPECT_EQ(m_controller->BlockingPopupCount(), 0u);
}

}  // namespace
