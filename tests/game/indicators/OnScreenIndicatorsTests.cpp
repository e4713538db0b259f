// Off-screen target indicators: adding and removing, the show and hide rules, edge placement and
// the projection along a target's forward.
#include <gtest/gtest.h>

#include "game/indicators/IndicatorsTypes.h"
#include "game/indicators/OnScreenIndicators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Sets up one camera looking from z -10, one arrow template and one indicator manager. The manager
// has both the camera and the template before a test adds its first target.
class OnScreenIndicatorsTest : public TestWorld {
protected:
    void SetUp() override {
        RegisterIndicatorsTypes();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        m_camera = cameraObject->AddComponent<engine::Camera>();
        m_template = GameObject::Create("Arrow");
        m_indicators = GameObject::Create("Indicators")->AddComponent<OnScreenIndicators>();
        m_indicators->SetTargetCamera(m_camera);
        // The only template registered, so 0 is the one index that lies within the list.
        m_indicators->RegisterIndicatorObject(m_template);
    }
    GameObject* Target(Vector3 at) {
        auto* target = GameObject::Create("Target");
        target->GetTransform()->SetPosition(at);
        return target;
    }
    // Takes a position in the list, not the id returned by AddTarget. The two differ once an
    // earlier entry has been removed, and the position is not checked.
    GameObject* IndicatorOf(int index) const {
        return m_indicators->TargetData()[static_cast<size_t>(index)].indicator.Get();
    }

    engine::Camera* m_camera = nullptr;
    GameObject* m_template = nullptr;
    OnScreenIndicators* m_indicators = nullptr;
};

TEST_F(OnScreenIndicatorsTest, TheInstanceIsTheLastCreated) {
    EXPECT_EQ(OnScreenIndicators::Instance(), m_indicators);
}

TEST_F(OnScreenIndicatorsTest, ClearAllTargetsDestroysEveryIndicator) {
    GameObject* target = Target({0, 0, 0});
    EXPECT_EQ(m_indicators->AddTarget(target), 0);
    EXPECT_EQ(m_indicators->AddTarget(target), 1);                       // the same target twice: two entries
    EXPECT_EQ(m_indicators->AddTarget(Target({1, 0, 0}), false, 7), 2);  // past the list: the default
    // These references are taken before the clearing, because the list is empty afterwards and
    // could not be asked for its indicators.
    const engine::Ref<GameObject> indicators[] = {IndicatorOf(0), IndicatorOf(1), IndicatorOf(2)};
    EXPECT_EQ(m_indicators->GetTransform()->GetChildCount(), 3);
    m_indicators->ClearAllTargets();
    EXPECT_TRUE(m_indicators->TargetData().empty());
    // The list empties immediately, but the indicator objects are only looked at after a step,
    // when their destruction has been carried out.
    Step();
    for (const auto& indicator : indicators) EXPECT_FALSE(indicator);
    // An id whose entry is gone gives -1.
    EXPECT_EQ(m_indicators->GetIndicatorIndex(0), -1);
}

TEST_F(OnScreenIndicatorsTest, RemoveTargetDropsItsFirstEntryOnly) {
    GameObject* target = Target({0, 0, 0});
    m_indicators->AddTarget(target);
    m_indicators->AddTarget(Target({1, 0, 0}));
    m_indicators->AddTarget(target);
    // The target owns ids 0 and 2, and only id 0 goes. Ids keep their value while positions move
    // up: id 1 is now at position 0 and id 2 at position 1.
    m_indicators->RemoveTarget(target);
    ASSERT_EQ(m_indicators->TargetData().size(), 2u);
    EXPECT_EQ(m_indicators->GetIndicatorIndex(1), 0);
    EXPECT_EQ(m_indicators->GetIndicatorIndex(2), 1);
    // A null target is refused with -1 and gets no entry.
    EXPECT_EQ(m_indicators->AddTarget(nullptr), -1);
}

TEST_F(OnScreenIndicatorsTest, HideAndShowRules) {
    // The table follows two rules. On screen, an indicator is hidden unless it is forced or
    // clearOnScreenExit is set. Off screen, it is shown unless clearOnScreenExit is set and the
    // target has been on screen before.
    struct Case {
        bool onScreen;
        bool clearOnScreenExit;
        bool forceShow;
        bool wasOnScreenBefore;
        bool shown;
    };
    const Case cases[] = {
        {true, false, false, false, false}, {true, false, true, false, true},
        {true, true, false, false, true},   {false, false, false, false, true},
        {false, true, false, false, true},  {false, true, false, true, false},
    };
    for (const Case& c : cases) {
        m_indicators->ClearAllTargets();
        m_indicators->SetOptions(false, c.clearOnScreenExit, false, false);
        // A target that must have been seen earlier starts in view as well; x = 100 lies outside
        // the view.
        GameObject* target =
            Target(c.wasOnScreenBefore || c.onScreen ? Vector3(0, 0, 0) : Vector3(100, 0, 0));
        m_indicators->AddTarget(target, c.forceShow);
        Step();
        // The step above has recorded the target as seen, so moving it out now counts as leaving
        // the screen. Without that step it would look like a target that was never in view.
        if (!c.onScreen && c.wasOnScreenBefore) {
            target->GetTransform()->SetPosition({100, 0, 0});
            Step();
        }
        EXPECT_EQ(IndicatorOf(0)->IsActiveSelf(), c.shown)
            << c.onScreen << c.clearOnScreenExit << c.forceShow << c.wasOnScreenBefore;
    }
}

TEST_F(OnScreenIndicatorsTest, EnterAndExitCallbacksRunOnceInThatOrder) {
    int enters = 0;
    int exits = 0;
    GameObject* target = Target({100, 0, 0});
    m_indicators->AddTarget(
        target, false, 0, [&] { ++enters; }, [&] { ++exits; });
    Step();
    EXPECT_EQ(exits, 0);  // never on screen yet: no exit
    target->GetTransform()->SetPosition({0, 0, 0});
    // Two steps at the same place would expose a callback that runs on every frame rather than on
    // the change.
    Step(2);
    target->GetTransform()->SetPosition({100, 0, 0});
    Step(2);
    // This is the second entry into view, yet the count below stays at 1: the enter callback runs
    // once for the target, not once for each visit.
    target->GetTransform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(OnScreenIndicatorsTest, AnOffScreenIndicatorSitsAtTheClampedEdge) {
    m_indicators->AddTarget(Target({1000, 0, 0}));
    m_indicators->ToggleIndicator(5, false);  // outside the list: nothing
    Step();
    // The target lies far to the right, so x is held at half the width less a margin of 50: 540 /
    // 2 - 50 = 220. Its height matches the camera's, which leaves y near the middle.
    const Vector3 at = IndicatorOf(0)->GetTransform()->GetLocalPosition();
    // No canvas parent: the screen (540 x 960) stands for it.
    EXPECT_NEAR(at.x, 540.0f / 2 - 50, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1.0f);
    m_indicators->ToggleIndicator(0, false);
    Step();
    EXPECT_FALSE(IndicatorOf(0)->IsActiveSelf());
    // The single indicator is switched back on before Hide, so the next inactive result can only
    // come from Hide.
    m_indicators->ToggleIndicator(0, true);
    m_indicators->Hide();
    Step();
    EXPECT_FALSE(IndicatorOf(0)->IsActiveSelf());
    m_indicators->Show();
    Step();
    EXPECT_TRUE(IndicatorOf(0)->IsActiveSelf());
}

TEST_F(OnScreenIndicatorsTest, AProjectionThatNeverReachesTheScreenIsTriedAgain) {
    // The third option turns on the projection along the target's forward.
    m_indicators->SetOptions(false, false, true, false);
    GameObject* target = Target({100, 0, 0});
    target->GetTransform()->SetForward({1, 0, 0});  // walking away from the screen
    m_indicators->AddTarget(target);
    Step();
    const auto& entry = m_indicators->TargetData()[0];
    EXPECT_FALSE(entry.projectionCalculated);
    // The search moves one unit along forward per iteration and gives up after MAX_ITERATIONS, so
    // from x = 100 it ends that many units further out.
    EXPECT_NEAR(entry.projectedPosition.x, 100.0f + OnScreenIndicators::MAX_ITERATIONS, 1e-2f);
    // A failed search is not kept: after the move it begins again from 200, and the end point
    // shifts by the same 100.
    target->GetTransform()->SetPosition({200, 0, 0});
    Step();
    EXPECT_NEAR(m_indicators->TargetData()[0].projectedPosition.x,
                200.0f + OnScreenIndicators::MAX_ITERATIONS, 1e-2f);

    target->GetTransform()->SetForward({-1, 0, 0});  // back toward the screen: found and kept
    Step();
    EXPECT_TRUE(m_indicators->TargetData()[0].projectionCalculated);
    const Vector3 found = m_indicators->TargetData()[0].projectedPosition;
    EXPECT_LT(found.x, 200.0f);
    // Moving the target no longer matters, because a point that has been found is not calculated
    // again.
    target->GetTransform()->SetPosition({300, 0, 0});
    Step();
    EXPECT_EQ(m_indicators->TargetData()[0].projectedPosition, found);
}

TEST_F(OnScreenIndicatorsTest, Vector3MaximizeHasNoDivisionByZero) {
    // Each component is divided by the largest one: 2 / 4, 4 / 4 and 1 / 4.
    EXPECT_EQ(OnScreenIndicators::Vector3Maximize({2, 4, 1}), Vector3(0.5f, 1, 0.25f));
    // The largest is chosen by signed value and not by size, so 2 is the divisor here and -4
    // becomes -2.
    EXPECT_EQ(OnScreenIndicators::Vector3Maximize({-4, 2, 1}), Vector3(-2, 1, 0.5f));
    // With no component above zero the result is the zero vector, and no division by a negative
    // maximum takes place.
    EXPECT_EQ(OnScreenIndicators::Vector3Maximize({-1, -2, -3}), Vector3::zero);
    EXPECT_EQ(OnScreenIndicators::Vector3Maximize(Vector3::zero), Vector3::zero);
}

}  // namespace
