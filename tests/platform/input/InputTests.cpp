// Pointer state from a scripted source, sampled in the frame's input step.
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "tests/support/TestWorld.h"

namespace {

// Reads the pointer in Update, as game code does.
class PointerReader : public engine::Behaviour {
public:
    int downs = 0, ups = 0, heldFrames = 0;
    engine::Vector3 last;

protected:
    // Each button query adds 0 or 1, so the counters hold the number of frames in which it was
    // true. The position is overwritten, leaving that of the latest frame.
    void Update() override {
        downs += engine::Input::GetMouseButtonDown(0);
        ups += engine::Input::GetMouseButtonUp(0);
        heldFrames += engine::Input::GetMouseButton(0);
        last = engine::Input::mousePosition();
    }
};

class InputTest : public TestWorld {
protected:
    // Events queued here take effect at the next Step, so a test scripts first and steps
    // afterwards.
    engine::ScriptedInputSource& Script() { return World().Service<engine::InputSystem>().Script(); }
};

TEST_F(InputTest, EdgesLastOneFrameAndHeldSpansThePress) {
    auto* reader = engine::GameObject::Create("reader")->AddComponent<PointerReader>();
    // The press is seen as down and held in the first step and as held in the second. The third
    // step sees only the release, and the fourth sees nothing, hence a held count of 2.
    Script().Press(0, {10, 20});
    Step();
    Step();
    Script().Release(0, {30, 40});
    Step();
    Step();
    EXPECT_EQ(reader->downs, 1);
    EXPECT_EQ(reader->ups, 1);
    EXPECT_EQ(reader->heldFrames, 2);
    EXPECT_FLOAT_EQ(reader->last.x, 30);
    EXPECT_FLOAT_EQ(reader->last.y, 40);
}

TEST_F(InputTest, PressAndReleaseInOneFrameGiveBothEdges) {
    auto* reader = engine::GameObject::Create("reader")->AddComponent<PointerReader>();
    Script().Press(0, {1, 1});
    // Both events fall before one sample. The frame must still report down, up and held together,
    // or a quick tap would be lost.
    Script().Release(0, {1, 1});
    Step();
    EXPECT_EQ(reader->downs, 1);
    EXPECT_EQ(reader->ups, 1);
    EXPECT_EQ(reader->heldFrames, 1);
}

TEST_F(InputTest, PointersAreKeptApartByIdAndBadIdsIgnored) {
    auto& input = World().Service<engine::InputSystem>();
    Script().Press(3, {5, 5});
    Script().Press(-1, {5, 5});
    Step();
    // Asserted first because the next line dereferences the pointer.
    ASSERT_NE(input.Find(3), nullptr);
    EXPECT_TRUE(input.Find(3)->held);
    EXPECT_EQ(input.Find(0), nullptr);
    EXPECT_EQ(input.Find(-1), nullptr);
    // Button 0 stays up, as pointer 3 must not leak into it.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(InputTest, ScreenDefaultsToThePortraitSize) {
    EXPECT_EQ(engine::Screen::width(), engine::Screen::DEFAULT_WIDTH);
    EXPECT_GT(engine::Screen::height(), engine::Screen::width());
    // A zero width is reported through the log, not by throwing.
    engine::Screen::SetSize(0, 10);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "screen size"));
    EXPECT_EQ(engine::Screen::safeArea().width, static_cast<float>(engine::Screen::width()));
}

}  // namespace
