/*
 * Checks the resource manager's stored balances and the counter widget that shows them. A change
 * to a registered resource is saved as text and announced through ResourceValueChanged, which the
 * fixture records; the widget then counts towards the new value in steps of game time. Resources
 * are registered before a counter is made, and the tests drive the count with Step, comparing
 * exact figures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/resources/ResourcesManager.h"
#include "economy/resources/ResourcesTypes.h"
#include "economy/widgets/ResourcesWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

constexpr double STEP = 0.03;  // one count step of game time with the defaults

// Registers the UI and resource types before a prefab that names them is loaded, and records the
// announcements in order. m_changed is declared after m_events, so it is destroyed before the
// vector its handler writes to.
class ResourcesTest : public EconomyTestWorld {
protected:
    ResourcesTest() {
        engine::RegisterUiTypes();
        RegisterResourcesTypes();
        m_changed = ResourcesManager::ResourceValueChanged.Subscribe(
            [this](const std::string& id, int64_t value) { m_events.emplace_back(id, value); });
    }

    static ResourcesManager& Manager() { return *ResourcesManager::Instance(); }

    // A counter of "gems"; `speed` is its step divisor.
    ResourcesWidget* MakeCounter(int speed = 4) {
        // The widget's m_currentValue points at the Text on child 2, which is also the one Shown
        // reads. The speed goes into the prefab unchanged, so 0 and negative values reach the
        // widget.
        WriteAsset("Resources/Prefabs/GemCounter.prefab.json",
                   R"({"id": 1, "name": "GemCounter", "components": [
            {"type": "ResourcesWidget", "fields": {"m_currentValue": {"ref": 2, "component": "Text"},
                "m_resource": "gems", "m_resourcePrefix": "x", "m_valueInterpSpeed": )" +
                       std::to_string(speed) + R"(}}],
            "children": [{"id": 2, "name": "Label", "components": [{"type": "Text"}]}]})");
        return engine::Instantiate(engine::Resources::Load<ResourcesWidget>("Prefabs/GemCounter"));
    }
    static std::string Shown(ResourcesWidget* counter) {
        return counter->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }
    // The figures shown after each fixed step until the count rests.
    std::vector<int64_t> CountSteps(ResourcesWidget* counter) {
        std::vector<int64_t> shown;
        // Stops at the first step that changes nothing and leaves that figure out, so a counter at
        // rest gives an empty list. The limit of 200 keeps a count that never settles from hanging
        // the test.
        for (int i = 0; i < 200; ++i) {
            const int64_t before = counter->GetShownValue();
            Step(1, STEP);
            if (counter->GetShownValue() == before) break;
            shown.push_back(counter->GetShownValue());
        }
        return shown;
    }

    std::vector<std::pair<std::string, int64_t>> m_events;
    engine::Subscription m_changed;
};

TEST_F(ResourcesTest, ValuesAreStoredAsTextAndAnnounced) {
    // The value is beyond 32 bits, so a narrower type anywhere between the store and the event
    // would show up. Registering reads it and announces it, which is the first of the four events.
    engine::PlayerPrefs::SetString("Resource_gems", "5000000000");  // saved by an earlier run
    Manager().RegisterResource("gems");
    EXPECT_EQ(Manager().GetResource("gems"), 5000000000);
    Manager().Add("gems", 10);
    Manager().OverrideValue("gems", 7);
    EXPECT_TRUE(Manager().CanAfford("gems", 7));
    EXPECT_FALSE(Manager().Purchase("gems", 8));  // too little: nothing changes, nothing is sent
    EXPECT_TRUE(Manager().Purchase("gems", 3));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Resource_gems"), "4");
    EXPECT_EQ(m_events, (std::vector<std::pair<std::string, int64_t>>{
                            {"gems", 5000000000}, {"gems", 5000000010}, {"gems", 7}, {"gems", 4}}));
    // The bank's rule: a negative cost would add.
    EXPECT_FALSE(Manager().Purchase("gems", -100));
    EXPECT_EQ(Manager().GetResource("gems"), 4);
}

TEST_F(ResourcesTest, UnknownIdsReadZeroAndRefuseChanges) {
    EXPECT_EQ(Manager().GetResource("ghost"), 0);
    // A cost of 0 would be covered by a balance of 0, so the refusal has to come from the missing
    // registration and not from the comparison.
    EXPECT_FALSE(Manager().CanAfford("ghost", 0));
    EXPECT_FALSE(Manager().Purchase("ghost", 0));
    Manager().Add("ghost", 5);
    Manager().OverrideValue("ghost", 5);
    EXPECT_EQ(Manager().GetResource("ghost"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Resource_ghost"));
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "\"ghost\" is not registered"));
}

TEST_F(ResourcesTest, CounterCountsOnGameTimeWithGrouping) {
    Manager().RegisterResource("gems");
    ResourcesWidget* counter = MakeCounter();
    EXPECT_EQ(Shown(counter), "x0");
    Manager().Add("gems", 100);
    // Each step adds a quarter of what is left, rounded down but at least 1: 0 + 100/4 = 25, then
    // 25 + 75/4 = 43, then 43 + 57/4 = 57. From 93 on the quarter is 1 or less, so the count goes
    // up by ones. Without the minimum it would stick at 97.
    std::vector<int64_t> expected = {25, 43, 57, 67, 75, 81, 85, 88, 91, 93};
    for (int64_t v = 94; v <= 100; ++v) expected.push_back(v);
    EXPECT_EQ(CountSteps(counter), expected);

    Manager().OverrideValue("gems", 1234567);
    Step(1, STEP);
    EXPECT_EQ(Shown(counter), "x308,716");  // 100 + (1234567 - 100) / 4
    CountSteps(counter);
    EXPECT_EQ(Shown(counter), "x1,234,567");

    // A paused game clock holds the count.
    Manager().OverrideValue("gems", 0);
    // Five frames pass with no game time, so the target of 0 is set but no count step falls due.
    Step(5, 0.0);
    EXPECT_EQ(counter->GetShownValue(), 1234567);
}

TEST_F(ResourcesTest, ANewChangeMidCountJumpsToTheOldTargetFirst) {
    Manager().RegisterResource("gems");
    ResourcesWidget* counter = MakeCounter();
    Manager().Add("gems", 100);
    Step(1, STEP);
    EXPECT_EQ(counter->GetShownValue(), 25);
    Manager().Add("gems", 100);
    // The label moves to 100 as soon as the change arrives, before any step. The next step then
    // adds (200 - 100) / 4 and shows 125; going on from 25 would have given 68.
    EXPECT_EQ(Shown(counter), "x100");
    Step(1, STEP);
    EXPECT_EQ(counter->GetShownValue(), 125);
}

TEST_F(ResourcesTest, ASpeedBelowOneCountsAsOne) {
    Manager().RegisterResource("gems");
    // A divisor of 0 cannot be used as it stands, and -3 would move away from the target. The
    // first pass raises the value from 0 to 50, the second takes it back to 0.
    for (int speed : {0, -3}) {
        ResourcesWidget* counter = MakeCounter(speed);
        Manager().OverrideValue("gems", speed == 0 ? 50 : 0);
        Step(1, STEP);
        EXPECT_EQ(counter->GetShownValue(), speed == 0 ? 50 : 0) << speed;  // the whole way in one step
    }
}

}  // namespace
