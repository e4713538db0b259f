// The small widgets: swipe classification, the frame counter and the spawn overlap test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/widgets/CollisionHelper.h"
#include "game/widgets/FrameCounterWidget.h"
#include "game/widgets/InfinityControls.h"
#include "game/widgets/SplinePopulator.h"
#include "game/widgets/SwipeDetector.h"
#include "game/widgets/WidgetsTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WallClock.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/spline/MeshCollider.h"
#include "platform/spline/SplineContainer.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Base for the fixtures below. Every SetUp registers the widget types before the test body adds
// any components, and Script() hands out the input source through which a test plays its presses,
// moves and releases.
class WidgetsTest : public TestWorld {
protected:
    void SetUp() override { RegisterWidgetsTypes(); }
    engine::ScriptedInputSource& Script() { return World().Service<engine::InputSystem>().Script(); }
};

TEST_F(WidgetsTest, SwipesAreClassifiedBySpeedLengthAndAngle) {
    using Swipe = SwipeDetector::Swipe;
    // One drag: its displacement, how long it took and the swipe it should count as.
    struct Case {
        Vector2 delta;
        float seconds;
        Swipe expected;
    };
    // Against the limits below, 300 units in 0.1 s is 3000 per second and passes 1500, while the
    // same length in 1 s is only 300. 50 units in 0.001 s is fast enough but shorter than 60. A
    // duration of zero gives no speed to divide out, and still has to count as fast enough.
    const Case cases[] = {
        {{300, 0}, 0.1f, Swipe::RIGHT}, {{-300, 20}, 0.1f, Swipe::LEFT}, {{10, 300}, 0.1f, Swipe::UP},
        {{0, -300}, 0.1f, Swipe::DOWN}, {{300, 0}, 1.0f, Swipe::NONE},  // too slow
        {{50, 0}, 0.001f, Swipe::NONE},                                 // too short
        {{300, 0}, 0.0f, Swipe::RIGHT},                                 // within one instant
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeDetector::Classify(c.delta, c.seconds, 45, 60, 1500), c.expected)
            << c.delta.x << "," << c.delta.y << " in " << c.seconds;
    // A diagonal is within no narrower sector.
    EXPECT_EQ(SwipeDetector::Classify({200, 200}, 0.05f, 30, 60, 1500), Swipe::NONE);
}

TEST_F(WidgetsTest, AFastRightwardDragRaisesTheRightEvent) {
    auto* detector = GameObject::Create("Swipes")->AddComponent<SwipeDetector>();
    int rights = 0;
    int others = 0;
    detector->OnSwipeRight().AddListener([&] { ++rights; });
    detector->OnSwipeLeft().AddListener([&] { ++others; });
    detector->OnSwipeUp().AddListener([&] { ++others; });
    Script().Press(0, {100, 400});
    // Press and release are played in separate frames, which gives the drag a duration of one 0.05
    // s step.
    Step(1, 0.05);
    Script().Release(0, {400, 410});
    Step(1, 0.05);
    // The second drag starts where the first did but covers only 30 units, so the right counter
    // must stay at one.
    Script().Press(0, {100, 400});
    Step(1, 0.05);
    Script().Release(0, {130, 400});  // too short
    Step(1, 0.05);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(WidgetsTest, TheFrameCounterAveragesTheLastThirtyFramesNewestFirst) {
    // The test keeps its own pointer to the clock so that it can move the time after installing
    // it. The clock is installed before the counter exists, so the first interval is measured from
    // 1000.
    auto clock = std::make_shared<engine::TestClock>(1000);
    engine::WallClock::Install(clock);
    auto* object = GameObject::Create("Fps");
    auto* text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<FrameCounterWidget>();
    // 10 ms since the start is 1000 / 10 = 100 frames per second.
    clock->SetNowEpochMs(1010);
    Step();
    EXPECT_EQ(text->GetText(), "FPS: 100");
    // 20 ms more gives a sample of 50, which goes to the front; the text shows the mean, (100 +
    // 50) / 2 = 75.
    clock->SetNowEpochMs(1030);
    Step();
    ASSERT_EQ(counter->Samples().size(), 2u);
    EXPECT_FLOAT_EQ(counter->Samples()[0], 50.0f);
    EXPECT_EQ(text->GetText(), "FPS: 75");
    // Two frames in one millisecond give no sample and leave the text as it was.
    Step();
    EXPECT_EQ(counter->Samples().size(), 2u);
    EXPECT_EQ(text->GetText(), "FPS: 75");
    // 40 frames are more than the 30 samples kept, so the old 100 and 50 are pushed out and each
    // sample left is 1000 / 30, shown with two decimals.
    for (int i = 0; i < 40; ++i) {
        clock->SetNowEpochMs(clock->NowEpochMs() + 30);
        Step();
    }
    EXPECT_EQ(counter->Samples().size(), 30u);
    EXPECT_EQ(text->GetText(), "FPS: 33.33");
}

// At most two decimals are kept after rounding, so 100.004 becomes a whole number. A zero before
// the point is dropped as well, which leaves nothing to print for 0.
TEST_F(WidgetsTest, HashFormatDropsTrailingAndLeadingZeros) {
    EXPECT_EQ(FrameCounterWidget::FormatHashes(60.0f), "60");
    EXPECT_EQ(FrameCounterWidget::FormatHashes(59.5f), "59.5");
    EXPECT_EQ(FrameCounterWidget::FormatHashes(33.3333f), "33.33");
    EXPECT_EQ(FrameCounterWidget::FormatHashes(0.5f), ".5");
    EXPECT_EQ(FrameCounterWidget::FormatHashes(0.0f), "");
    EXPECT_EQ(FrameCounterWidget::FormatHashes(100.004f), "100");
}

// Adds a list of spawned objects to the fixture, in the form the overlap test takes it.
class CollisionHelperTest : public WidgetsTest {
protected:
    // Each box also joins m_spawned, the target included, so the helper has to pass over the
    // target itself: the first check below would fail if a box overlapped itself.
    GameObject* Box(Vector3 at, const char* name = "Box") {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>();
        m_spawned.emplace_back(object);
        return object;
    }
    // Entries are never removed. After an object is destroyed its reference stays in the list and
    // reads as empty, and the helper must cope with that.
    std::vector<engine::Ref<GameObject>> m_spawned;
};

TEST_F(CollisionHelperTest, OverlapsAreFoundOnlyAmongNearbyShapes) {
    GameObject* target = Box({0, 0, 0});
    Box({5, 0, 0});
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, m_spawned, 10));
    // The two positions are exactly 0.5 apart, so the later call with a distance of 0.5 shows that
    // a shape right at the limit is already left out.
    GameObject* touching = Box({0.5f, 0, 0});
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, m_spawned, 10));
    // Beyond the distance it is not even tested.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, m_spawned, 0.5f));
    engine::Object::DestroyImmediate(touching);
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, m_spawned, 10));
}

TEST_F(CollisionHelperTest, ATargetWithoutAColliderIntersectsAndNonConvexMeshesAreSkipped) {
    // The list is still empty here, so the true result comes from the missing collider alone and
    // not from a neighbour.
    auto* bare = GameObject::Create("Bare");
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(bare, m_spawned, 10));
    GameObject* target = Box({0, 0, 0});
    auto* rock = GameObject::Create("Rock");
    // The mesh collider is left as created, not convex. It is passed over with a warning that
    // names its object, and the object without a collider is passed over too.
    rock->AddComponent<engine::MeshCollider>();
    m_spawned.emplace_back(rock);
    m_spawned.emplace_back(GameObject::Create("NoCollider"));
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, m_spawned, 10));
    EXPECT_TRUE(
        LogContains(engine::LogLevel::Warning, "Overlapping will happen. Rock needs a convex mesh collider"));
}

}  // namespace

namespace {

// Dresses a straight road from x = 0 to x = 10 that floats above a flat ground, with one template
// each for the start, middle and end.
class SplinePopulatorTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        m_road = engine::SplineContainer::Create(
            "Road", engine::Spline({engine::BezierKnot({0, 0, 0}), engine::BezierKnot({10, 0, 0})}));
        auto* ground = GameObject::Create("Ground");
        ground->GetTransform()->SetPosition({0, -5, 0});
        // The box is 1 high and centred at y = -5, so its top is at -4.5, the height at which the
        // pieces should land.
        ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        m_populator = GameObject::Create("Dresser")->AddComponent<SplinePopulator>();
        m_populator->SetSpline(m_road);
        const auto piece = [](const char* name) { return engine::Ref<GameObject>(GameObject::Create(name)); };
        m_populator->SetTemplates({piece("Start")}, {piece("Tree")}, {piece("End")});
    }
    engine::SplineContainer* m_road = nullptr;
    SplinePopulator* m_populator = nullptr;
};

TEST_F(SplinePopulatorTest, PiecesLineBothSidesAndAreReusedWhenRedressed) {
    // One piece every 2 units along the road, set 1 unit to either side of it.
    m_populator->SetSpacing(2, 1);
    m_populator->UpdatePopulation(false);
    const auto& instances = m_populator->Instances();
    ASSERT_EQ(instances.size(), 10u);  // start, four pairs at 2, 4, 6, 8, end
    EXPECT_EQ(instances.front()->GetName(), "Start");
    EXPECT_EQ(instances.back()->GetName(), "End");
    const Vector3 left = instances[1]->GetTransform()->GetPosition();
    const Vector3 right = instances[2]->GetTransform()->GetPosition();
    EXPECT_NEAR(left.x, 2.0f, 1e-2f);
    EXPECT_NEAR(left.z + right.z, 0.0f, 1e-3f);
    EXPECT_NEAR(std::abs(left.z), 1.0f, 1e-3f);
    EXPECT_NEAR(left.y, -4.5f, 1e-3f);  // dropped onto the ground
    // References are taken before the next dressing, so the test can tell afterwards which objects
    // were kept and which were destroyed.
    const engine::Ref<GameObject> first = instances.front();
    const engine::Ref<GameObject> last = instances.back();

    // With a sideways offset of 0 the two sides fall together, so one piece stands at 5 instead of
    // a pair.
    m_populator->SetSpacing(5, 0);
    m_road->SetSpline(0, engine::Spline({engine::BezierKnot({0, 0, 0}), engine::BezierKnot({10, 0, 0})}));
    // The spline's change redressed it: start, one piece at 5, end; the rest went.
    ASSERT_EQ(m_populator->Instances().size(), 3u);
    EXPECT_EQ(m_populator->Instances().front(), first);
    // Destroyed objects go at the end of a frame, so the reference reads as empty only after a
    // step.
    Step();
    EXPECT_FALSE(last);

    m_populator->SetSpacing(0, 0);  // no spacing: no middle pieces, and no endless walk
    // Passing true rebuilds from nothing: even the start piece, kept by the earlier redressing, is
    // replaced.
    m_populator->UpdatePopulation(true);
    EXPECT_EQ(m_populator->Instances().size(), 2u);
    Step();
    EXPECT_FALSE(first);
}

}  // namespace

namespace {

TEST_F(WidgetsTest, DragControlsPushTheBodyTowardTheDragAndTurnIt) {
    auto* object = GameObject::Create("Ball");
    auto* body = object->AddComponent<engine::Rigidbody>();
    auto* controls = object->AddComponent<InfinityControls>();
    Script().Press(0, {100, 100});
    Step();
    EXPECT_EQ(controls->GetMoveDirecrtion(), Vector3::zero);  // no drag yet
    // 200 units to the right come out as (1, 0, 0): the direction is normalised and does not grow
    // with the drag.
    Script().Move(0, {300, 100});
    // Several steps of 0.02 s let the push show up in the body's velocity before it is read.
    Step(3, 0.02);
    EXPECT_EQ(controls->GetMoveDirecrtion(), Vector3(1, 0, 0));
    EXPECT_GT(body->GetVelocity().x, 0.0f);
    Script().Release(0, {300, 100});
    Step();
    EXPECT_EQ(controls->GetMoveDirecrtion(), Vector3::zero);
    // The test never sets a speed, so this is the default, and dragging leaves it unchanged.
    EXPECT_FLOAT_EQ(controls->GetSpeed(), 10.0f);
}

}  // namespace
