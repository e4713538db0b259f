/*
 * Runs an experience bar against a real manager and checks its label and fill image frame by
 * frame. The fixture builds a manager with level costs 100, 250 and 500, writes a prefab that
 * wires the widget to its child objects, and keeps pointers to the label and the fill. Tests then
 * give XP or set a value and step time, because a rise is spread over frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/experience/ExperienceManager.h"
#include "economy/experience/ExperienceWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/economy/experience/ExperienceFixture.h"

namespace {

class ExperienceWidgetTest : public ExperienceFixture {
protected:
    ExperienceWidgetTest() {
        m_manager =
            MakeManager({100, 250, 500}, R"("m_accumulativeXP": false)")->GetComponent<ExperienceManager>();
        WriteAsset("Resources/Prefabs/XpBar.prefab.json", R"({"id": 1, "name": "Bar", "components": [
            {"type": "ExperienceWidget", "fields": {"m_levelText": {"ref": 2, "component": "Text"},
                "m_nextLevelText": {"ref": 3, "component": "Text"}, "m_progressImage": {"ref": 4, "component": "Image"},
                "m_prefix": "Lv", "m_suffix": "!"}}],
            "children": [{"id": 2, "name": "Level", "components": [{"type": "Text"}]},
                         {"id": 3, "name": "Next", "components": [{"type": "Text"}]},
                         {"id": 4, "name": "Fill", "components": [{"type": "Image"}]}]})");
        engine::GameObject* bar =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/XpBar"));
        m_widget = bar->GetComponent<ExperienceWidget>();
        // The indices follow the order of "children" in the prefab above: 0 is Level and 2 is
        // Fill. Reordering that list breaks these lookups.
        m_level = bar->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
        m_fill = bar->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<engine::Image>();
    }

    ExperienceManager* m_manager = nullptr;
    ExperienceWidget* m_widget = nullptr;
    engine::Text* m_level = nullptr;
    engine::Image* m_fill = nullptr;
};

TEST_F(ExperienceWidgetTest, TheBarRisesByAtLeastTheStepValueAndEndsAtTheTarget) {
    EXPECT_EQ(m_level->GetText(), "Lv 1 !");
    int ended = 0;
    m_widget->ProgressAnimationEnded = [&] { ++ended; };
    m_manager->GiveXP(90);  // 0.9 of the first level
    std::vector<float> shown;
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.03);
        shown.push_back(m_fill->GetFillAmount());
    }
    float previous = 0.0f;
    for (float value : shown) {
        // Every step rises by at least the step value, except the last jump onto the target.
        if (value == previous) continue;
        if (value != 0.9f) {
            // The 1e-6 is slack for float rounding in the subtraction.
            EXPECT_GE(value - previous, 0.02f - 1e-6f);
        }
        previous = value;
    }
    EXPECT_FLOAT_EQ(shown.back(), 0.9f);
    EXPECT_EQ(ended, 1);
}

TEST_F(ExperienceWidgetTest, ADecreaseJumpsAtOnce) {
    m_widget->SetValue(0.8f, false);
    Step(10, 0.03);
    m_widget->SetValue(0.3f, true);
    // In steps of 0.02 the fall of 0.5 would need 25 frames, so being at 0.3 after two shows that
    // it is not stepped.
    Step(2, 0.03);
    EXPECT_FLOAT_EQ(m_fill->GetFillAmount(), 0.3f);
}

TEST_F(ExperienceWidgetTest, ALevelUpFillsTheBarThenRestartsFromTheNewShare) {
    // 150 XP pays the 100 of the first level and leaves 50. With accumulation off those 50 count
    // against the next cost alone, so the bar ends at 50 / 250 = 0.2.
    m_manager->GiveXP(150);  // level 1 with 50 of 250
    Step(60, 0.03);
    EXPECT_EQ(m_level->GetText(), "Lv 2 !");
    EXPECT_FLOAT_EQ(m_fill->GetFillAmount(), 50.0f / 250.0f);
}

}  // namespace
