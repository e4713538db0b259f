// Pattern movements and patterns: passes, loops, ping-pong, carried time and the parent's scale.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/splines/Pattern.h"
#include "framework/splines/PatternMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

using BNGameplay::Pattern;
using BNGameplay::PatternMovement;
using engine::Vector3;

namespace {

// Gives movements a type and a duration in seconds. Most tests use frames of 0.25, which add up
// exactly in binary floating point, so a pass of 1 second ends on the fourth frame and not one
// later.
class PatternTest : public TestWorld {
protected:
    PatternMovement* AddMovement(engine::GameObject* object, PatternMovement::TYPE type, float duration) {
        auto* movement = object->AddComponent<PatternMovement>();
        movement->SetType(type);
        movement->SetDuration(duration);
        return movement;
    }
};

TEST_F(PatternTest, APassEndsWithItsOvershootHandedToTheCallback) {
    auto* object = engine::GameObject::Create("Mover");
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::SCALE, 1.0f);
    movement->SetValues({1, 1, 1}, {3, 3, 3});
    // Starts at a value that no overshoot can have, so a callback that never ran would show.
    float leftover = -1.0f;
    movement->Play([&leftover](float rest) { leftover = rest; });
    Step(2, 0.25);
    EXPECT_NEAR(object->GetTransform()->GetLocalScale().x, 2.0f, 1e-4f);
    // From 0.5 the steps reach 0.8 and then 1.1, so the pass ends 0.1 over, and the third step
    // finds the movement inactive. The scale rests on the end value 3 instead of running past it.
    Step(3, 0.3);
    EXPECT_FALSE(movement->IsActive());
    EXPECT_NEAR(leftover, 0.1f, 1e-4f);
    EXPECT_NEAR(object->GetTransform()->GetLocalScale().x, 3.0f, 1e-4f);
}

TEST_F(PatternTest, NegativeLoopsNeverEndAndPingPongTurnsEachPass) {
    auto* object = engine::GameObject::Create("Mover");
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::POSITION, 1.0f);
    movement->SetValues({0, 0, 0}, {1, 0, 0});
    // A negative count repeats without end, so the callback given to Play must not run.
    movement->SetLoops(-1);
    movement->SetPingPong(true);
    bool ended = false;
    movement->Play([&ended](float) { ended = true; });
    Step(4, 0.25);  // one pass: now turned back
    EXPECT_TRUE(movement->IsReversedNow());
    // Half a second into the way back from 1 to 0.
    Step(2, 0.25);
    EXPECT_NEAR(object->GetTransform()->GetLocalPosition().x, 0.5f, 1e-4f);
    // Another 100 seconds, which is 100 passes.
    Step(400, 0.25);
    EXPECT_TRUE(movement->IsActive());
    EXPECT_FALSE(ended);
}

TEST_F(PatternTest, APositionUnderAScaledParentKeepsItsWorldPath) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* object = engine::GameObject::Create("Mover", parent->GetTransform());
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::POSITION, 1.0f);
    // The values are distances in world size: 4 under a parent scaled by 2 becomes a local 2.
    movement->SetValues({0, 0, 0}, {4, 0, 0});
    movement->Play();
    // The 1.25 seconds go past the single pass, so the checks read the resting place at its end.
    Step(5, 0.25);
    EXPECT_NEAR(object->GetTransform()->GetLocalPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 4.0f, 1e-4f);
    // Passing true also puts the object back at the start of its path.
    movement->Stop(true);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
}

TEST_F(PatternTest, RotationFollowsTheCurveAndPlaysBackwards) {
    auto* object = engine::GameObject::Create("Mover");
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::ROTATION, 1.0f);
    movement->SetValues({0, 0, 0}, {0, 0, 90});
    // Backwards means from 90 to 0, so half a second gives 45 and the full second gives 0.
    movement->PlayBackwards();
    Step(1, 0.5);
    EXPECT_NEAR(object->GetTransform()->GetLocalEulerAngles().z, 45.0f, 1e-2f);
    Step(1, 0.5);
    EXPECT_NEAR(object->GetTransform()->GetLocalEulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(PatternTest, APingPongPatternPlaysForwardThenBackThenForward) {
    auto* object = engine::GameObject::Create("Pattern");
    for (int i = 0; i < 3; ++i) AddMovement(object, PatternMovement::TYPE::DELAY, 1.0f);
    auto* pattern = object->AddComponent<Pattern>();
    // Nothing here calls PlayPattern, so the pattern has to start by itself during the first
    // frames.
    pattern->SetPingPong(true);
    std::vector<std::pair<int, bool>> played;
    // Forty frames are 10 seconds, enough for the nine expected entries of 1 second each.
    for (int frame = 0; frame < 40; ++frame) {
        Step(1, 0.25);
        const std::pair<int, bool> now{pattern->GetCurrent(), pattern->IsGoingBackwards()};
        // Notes a change of movement or of direction. Movements 2 and 0 each appear twice in a
        // row, because the one at the turn is played once each way.
        if (played.empty() || played.back() != now) played.push_back(now);
    }
    const std::vector<std::pair<int, bool>> expected{{0, false}, {1, false}, {2, false}, {2, true}, {1, true},
                                                     {0, true},  {0, false}, {1, false}, {2, false}};
    // The length is asserted first, because resize would pad a shorter list with (0, false)
    // entries.
    ASSERT_GE(played.size(), expected.size());
    played.resize(expected.size());
    EXPECT_EQ(played, expected);
}

TEST_F(PatternTest, CarriedTimeSkipsWholeMovementsAndStartsInsideTheNext) {
    auto* object = engine::GameObject::Create("Pattern");
    std::vector<PatternMovement*> movements;
    for (int i = 0; i < 3; ++i) movements.push_back(AddMovement(object, PatternMovement::TYPE::DELAY, 1.0f));
    auto* pattern = object->AddComponent<Pattern>();
    pattern->SetPlayOnStart(false);
    // The first movement uses up 1 second of the 1.5, and the second starts with its timer at the
    // remaining 0.5. This happens inside PlayPattern, without a Step.
    pattern->SetTimeOffset(1.5f);
    pattern->PlayPattern();
    EXPECT_EQ(pattern->GetCurrent(), 1);
    EXPECT_FALSE(movements[0]->IsActive());
    EXPECT_TRUE(movements[1]->IsActive());
    EXPECT_NEAR(movements[1]->GetTimer(), 0.5f, 1e-5f);

    // Stopping also sets the timer of the movement in progress back to 0.
    pattern->StopPattern();
    EXPECT_FALSE(movements[1]->IsActive());
    EXPECT_FLOAT_EQ(movements[1]->GetTimer(), 0.0f);
}

TEST_F(PatternTest, APatternWhoseMovementsAllLastNothingStops) {
    auto* object = engine::GameObject::Create("Pattern");
    std::vector<PatternMovement*> movements;
    // Movements of zero length use up none of the carried time, so a ping-pong pattern that kept
    // moving on to the next would loop for ever within one frame.
    for (int i = 0; i < 3; ++i) movements.push_back(AddMovement(object, PatternMovement::TYPE::DELAY, 0.0f));
    auto* pattern = object->AddComponent<Pattern>();
    pattern->SetPingPong(true);
    Step(3);  // would never return if the pattern went round for ever
    for (PatternMovement* movement : movements) EXPECT_FALSE(movement->IsActive());

    // A negative offset needs time from other movements. With lengths of zero there is none to
    // find, and PlayPattern must still return.
    pattern->SetTimeOffset(-2.0f);  // nothing to borrow from either
    pattern->PlayPattern();
    for (PatternMovement* movement : movements) EXPECT_FALSE(movement->IsActive());
}

TEST_F(PatternTest, AMovementGoneFromThePatternIsPassedOver) {
    auto* object = engine::GameObject::Create("Pattern");
    PatternMovement* first = AddMovement(object, PatternMovement::TYPE::DELAY, 1.0f);
    PatternMovement* second = AddMovement(object, PatternMovement::TYPE::DELAY, 1.0f);
    auto* pattern = object->AddComponent<Pattern>();
    pattern->SetPlayOnStart(false);
    // The destroyed movement keeps its place in the pattern, so the one after it is still index 1
    // and not 0.
    engine::Object::DestroyImmediate(first);
    pattern->PlayPattern();
    EXPECT_EQ(pattern->GetCurrent(), 1);
    EXPECT_TRUE(second->IsActive());
    engine::Object::DestroyImmediate(second);
    pattern->StopPattern();
    pattern->PlayPattern();  // nothing left to play: it returns
    // Reaching this point is the check: StopPattern and PlayPattern have both returned with no
    // movement left.
    SUCCEED();
}

TEST_F(PatternTest, AMovementOnAPatternDoesNotPlayByItself) {
    auto* object = engine::GameObject::Create("Pattern");
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::DELAY, 1.0f);
    movement->SetLoops(3);
    // Adding the Pattern takes effect at once, without a Step: the 3 loops set above read as 0,
    // and the movement no longer starts on its own.
    object->AddComponent<Pattern>()->SetPlayOnStart(false);
    EXPECT_EQ(movement->Loops(), 0);
    EXPECT_FALSE(movement->PlayAtStart());
}

}  // namespace

namespace {

// A reopened unnamed namespace is the same one within a source file, so PatternTest is in reach
// here. The spline keeps its default points, a straight line from x = 1 to x = 4, so half the
// duration gives 1 + 3 * 0.5 = 2.5.
TEST_F(PatternTest, ASplineMovementTravelsTheSplineAndFacesAlongIt) {
    auto* path = engine::GameObject::Create("Path")->AddComponent<BNGameplay::Spline>();
    auto* object = engine::GameObject::Create("Mover");
    PatternMovement* movement = AddMovement(object, PatternMovement::TYPE::SPLINE, 1.0f);
    movement->SetSpline(path);
    movement->SetOrientation(true, BNGameplay::DirectionVector::UP);
    EXPECT_EQ(movement->GetSplineCount(), 1);
    movement->Play();
    Step(2, 0.25);
    EXPECT_NEAR(object->GetTransform()->GetLocalPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->GetForward().x, 1.0f, 1e-3f);
    // The object goes back to the start of the spline at x = 1, not to the origin.
    movement->Stop(true);
    EXPECT_NEAR(object->GetTransform()->GetLocalPosition().x, 1.0f, 1e-3f);
}

}  // namespace
