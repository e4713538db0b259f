/*
 * Checks that the level progress bar reacts to gameplay events: a kill fraction fills the image, a
 * level activation empties it and rewrites both level numbers, and a remaining count of zero
 * switches on the end particle. The events go out through static senders and not to the bar
 * itself, so each test makes the bar and runs a step before it sends the first one. Results are
 * read from the bar's named children.
 */
#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flow/LevelController.h"
#include "game/hud/ProgressBarUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/hud/HudWorld.h"

namespace {

class ProgressBarTest : public HudWorld {
protected:
    ProgressBarTest() {
        // The ref numbers are the ids of objects in this same prefab. EndParticle starts inactive,
        // so a test can see it being switched on.
        WriteAsset("Resources/Tests/Bar.prefab.json", R"({"id": 1, "name": "Bar", "components": [
            {"type": "RectTransform"},
            {"type": "ProgressBarUI", "fields": {"m_fill": {"ref": 2, "component": "Image"},
             "m_currentLevelText": {"ref": 3, "component": "Text"}, "m_nextLevelText": {"ref": 4, "component": "Text"},
             "m_endParticleSystem": {"ref": 5}}}],
            "children": [
                {"id": 2, "name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"id": 3, "name": "Current", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"id": 4, "name": "Next", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"id": 5, "name": "EndParticle", "active": false}]})");
    }
    // Null until a test makes the bar; the helpers below need it set.
    engine::GameObject* m_bar = nullptr;
    float Fill() const {
        return m_bar->GetTransform()->Find("Fill")->GetComponent<engine::Image>()->GetFillAmount();
    }
    std::string TextOf(const char* name) const {
        return m_bar->GetTransform()->Find(name)->GetComponent<engine::Text>()->GetText();
    }
    bool ParticleOn() const {
        return m_bar->GetTransform()->Find("EndParticle")->GetGameObject()->IsActiveSelf();
    }
};

TEST_F(ProgressBarTest, ShowsTheLevelNumbersAndTheKillFractionAndResetsOnActivation) {
    m_bar = Make("Tests/Bar");
    Step();
    EXPECT_EQ(TextOf("Current"), "1");
    EXPECT_EQ(TextOf("Next"), "2");
    GameplayEvents::SendProgressBarEvent(0.4f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);

    // The stored level counts from zero while the bar counts from one, so 2 is shown as 3, with 4
    // as the next. Changing the field alone sends nothing; the numbers are read after the
    // activation event.
    Progress().m_level = 2;
    GameplayEvents::SendProgressBarEvent(0.5f);  // the stage's fraction, sent just before activation
    LevelController::SendLevelActivated();
    // Without the reset the fill would still stand at the 0.5 sent a moment before.
    EXPECT_FLOAT_EQ(Fill(), 0.0f);  // shows 0 until the next kill
    EXPECT_EQ(TextOf("Current"), "3");
    EXPECT_EQ(TextOf("Next"), "4");
}

TEST_F(ProgressBarTest, TheEndParticleComesOnOnlyWhenNoZombieRemains) {
    m_bar = Make("Tests/Bar");
    Step();
    // One zombie left is the nearest count that must not switch the particle on.
    GameplayEvents::SendNotifyRemainingZombiesEvent(1);
    EXPECT_FALSE(ParticleOn());
    GameplayEvents::SendNotifyRemainingZombiesEvent(0);
    EXPECT_TRUE(ParticleOn());
    GameplayEvents::SendNotifyRemainingZombiesEvent(2);
    EXPECT_TRUE(ParticleOn());  // nothing switches it off
}

}  // namespace
