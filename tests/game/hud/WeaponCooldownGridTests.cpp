/*
 * Checks the grid of special weapon widgets: unlocked special weapons get one widget each, an
 * upgrade event makes the grid look again, and the radial of a widget shows how much of the
 * cooldown is left. The weapons are made before the grid, with a lock the test can flip directly.
 * Cooldowns are set going by the enemy area event, and the radial is then compared with the
 * weapon's own progress.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/upgrades/UpgradeManager.h"
#include "game/data/WeaponData.h"
#include "game/events/GameplayEvents.h"
#include "game/hud/WeaponCooldownGrid.h"
#include "game/weapons/WeaponCycle.h"
#include "platform/ui/Image.h"
#include "tests/game/hud/HudWorld.h"

namespace {

// A special weapon whose lock and cooldown the test sets.
class TestSpecialWeapon : public SpecialWeapon {
public:
    bool IsUnlocked() override { return m_unlocked; }
    // Gives the weapon a data record of its own that holds just the type, by which the grid is
    // later asked for the widget.
    void SetData(GameEnums::WeaponType type) {
        m_weaponData = std::make_shared<WeaponData>();
        m_weaponData->weaponType = type;
    }
    bool m_unlocked = false;

protected:
    // A fixed cooldown of 1 leaves the weapon partway through after the twenty steps of the radial
    // test.
    float GetCooldown() override { return 1.0f; }
};

class SpecialWeaponGridTest : public HudWorld {
protected:
    SpecialWeaponGridTest() {
        // The radial begins at 0.7, so a reading of 0 for a ready weapon proves that the widget
        // has set it.
        WriteAsset("Resources/Tests/Widget.prefab.json", R"({"id": 1, "name": "Widget", "components": [
            {"type": "RectTransform"},
            {"type": "SpecialWeaponWidget", "fields": {"m_radials": [{"ref": 2, "component": "Image"}],
             "m_icons": [{"ref": 3, "component": "Image"}], "m_panel": {"ref": 1, "component": "Transform"}}}],
            "children": [
                {"id": 2, "name": "Radial", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"m_fillAmount": 0.7}}]},
                {"id": 3, "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
        // The widget panel is the grid's own transform, so widgets become its direct children and
        // can be counted there.
        WriteAsset("Resources/Tests/Grid.prefab.json", R"({"id": 1, "name": "Grid", "components": [
            {"type": "RectTransform"},
            {"type": "SpecialWeaponGridUI", "fields": {"m_widgetTemplate": {"asset": "Tests/Widget"},
             "m_specialWidgetPanel": {"ref": 1, "component": "Transform"}}}]})");
    }

    TestSpecialWeapon* MakeWeapon(GameEnums::WeaponType type, bool unlocked) {
        engine::GameObject* object = engine::GameObject::Create("Weapon");
        // The weapon stays inactive until its type and lock are set, so it never starts without
        // its data.
        object->SetActive(false);
        auto* weapon = object->AddComponent<TestSpecialWeapon>();
        weapon->SetData(type);
        weapon->m_unlocked = unlocked;
        object->SetActive(true);
        return weapon;
    }
    static float Radial(SpecialWeaponWidget* widget) {
        return widget->GetTransform()->Find("Radial")->GetComponent<engine::Image>()->GetFillAmount();
    }
};

TEST_F(SpecialWeaponGridTest, WidgetsAppearOnlyForUnlockedSpecialWeaponsAndNeverTwice) {
    // The locked gun is there to be left out: with the unlocked bomb beside it, the count must
    // still be 1.
    MakeWeapon(GameEnums::WeaponType::GUN, false);
    TestSpecialWeapon* bomb = MakeWeapon(GameEnums::WeaponType::BOMB, true);
    auto* grid = Make("Tests/Grid")->GetComponent<SpecialWeaponGridUI>();
    Step();
    EXPECT_EQ(grid->WidgetCount(), 1);
    SpecialWeaponWidget* widget = grid->GetWidget(GameEnums::WeaponType::BOMB);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetSpecialWeapon(), bomb);
    // Each event makes the grid look at the weapons again, and the bomb already has its widget.
    // The child count is checked too, since it would reveal a second widget that the grid's own
    // count missed.
    for (int i = 0; i < 3; ++i) UpgradeManager::UpgradeUpgraded.Send("upgrade_bomb_cd");
    EXPECT_EQ(grid->WidgetCount(), 1);
    EXPECT_EQ(grid->GetTransform()->GetChildCount(), 1);
    Step(30);
    EXPECT_EQ(widget->GetTransform()->GetLocalScale(), engine::Vector3::one);  // grown in
}

TEST_F(SpecialWeaponGridTest, TheRadialShowsTheCooldownStillToGo) {
    TestSpecialWeapon* bomb = MakeWeapon(GameEnums::WeaponType::BOMB, true);
    auto* grid = Make("Tests/Grid")->GetComponent<SpecialWeaponGridUI>();
    Step();
    SpecialWeaponWidget* widget = grid->GetWidget(GameEnums::WeaponType::BOMB);
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(Radial(widget), 0.0f);  // ready: nothing to wait for
    // The cooldown starts to run with this event; until then the weapon counted as ready.
    GameplayEvents::SendEnemyAreaEvent(true);
    Step(20);
    const float radial = Radial(widget);
    EXPECT_GT(radial, 0.2f);
    EXPECT_LT(radial, 0.95f);
    // The radial is the share still to go, the opposite of the weapon's progress: a progress of
    // 0.3 shows as 0.7. The bounds above make sure that neither end of the range is being
    // compared.
    EXPECT_NEAR(radial, 1.0f - bomb->GetCooldownNorm(), 0.02f);
    // Stopping clears the radial at once instead of leaving it at the last share shown.
    widget->StopUpdate();
    Step();
    EXPECT_FLOAT_EQ(Radial(widget), 0.0f);
    EXPECT_FALSE(widget->IsUpdating());
}

TEST_F(SpecialWeaponGridTest, AWeaponUnlockedByAnUpgradeGetsItsWidgetThen) {
    TestSpecialWeapon* bomb = MakeWeapon(GameEnums::WeaponType::BOMB, false);
    auto* grid = Make("Tests/Grid")->GetComponent<SpecialWeaponGridUI>();
    Step();
    EXPECT_EQ(grid->WidgetCount(), 0);
    // The flag alone tells the grid nothing; the event does. The count is read without a step in
    // between, so the widget has to be added while the event is being sent.
    bomb->m_unlocked = true;
    UpgradeManager::UpgradeUpgraded.Send("upgrade_bomb_damage");
    EXPECT_EQ(grid->WidgetCount(), 1);
}

}  // namespace
