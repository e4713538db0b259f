/*
 * Fills a panel with one cooldown widget per type of unlocked special weapon. Start runs the first
 * Refresh and each upgrade event runs another; the map from weapon type to widget tells Refresh
 * what is already there, so repeated calls add only what is new.
 */
#include "game/hud/WeaponCooldownGrid.h"

#include "economy/upgrades/UpgradeManager.h"
#include "game/data/WeaponData.h"
#include "game/weapons/WeaponCycle.h"
#include "game/weapons/WeaponManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void SpecialWeaponGridUI::Reflect(engine::TypeInfo<SpecialWeaponGridUI>& t) {
    t.Field("m_widgetTemplate", &SpecialWeaponGridUI::m_widgetTemplate)
        .Field("m_specialWidgetPanel", &SpecialWeaponGridUI::m_specialWidgetPanel);
}

void SpecialWeaponGridUI::Awake() {
    // The handler ignores which upgrade was bought, since Refresh looks through the whole weapon
    // list anyway.
    m_upgradeUpgraded =
        UpgradeManager::UpgradeUpgraded.Subscribe(GetLifeToken(), [this](const std::string&) { Refresh(); });
}

void SpecialWeaponGridUI::Start() {
    Refresh();
}

SpecialWeaponWidget* SpecialWeaponGridUI::GetWidget(GameEnums::WeaponType type) const {
    const auto found = m_specialWeaponWidgetDictionary.find(type);
    return found == m_specialWeaponWidgetDictionary.end() ? nullptr : found->second.Get();
}

void SpecialWeaponGridUI::Refresh() {
    if (!WeaponManager::Exist()) return;
    for (WeaponBase* weapon : WeaponManager::Instance()->GetAllWeapons()) {
        auto* special = dynamic_cast<SpecialWeapon*>(weapon);
        if (!special || !special->IsUnlocked()) continue;
        const WeaponData* data = special->GetWeaponData().get();
        // Nothing is stored for this weapon, so each later Refresh tries it again and repeats the
        // warning while the data is missing.
        if (!data) {
            engine::Log::Warning("SpecialWeaponGridUI: a special weapon without weapon data is not shown");
            continue;
        }
        // Two weapons of the same type share one widget, which follows the first one found.
        if (m_specialWeaponWidgetDictionary.count(data->weaponType) != 0) continue;
        const SpecialWeaponWidget* model = m_widgetTemplate.Get();
        if (!model) {
            engine::Log::Error("SpecialWeaponGridUI: no widget template");
            // Without a template no other weapon could get a widget either, so the loop ends here.
            return;
        }
        // The grid's own transform stands in when no panel is set.
        engine::Transform* panel = m_specialWidgetPanel ? m_specialWidgetPanel.Get() : GetTransform();
        SpecialWeaponWidget* widget = engine::Instantiate(model, panel);
        if (!widget) continue;
        widget->Config(special);
        m_specialWeaponWidgetDictionary[data->weaponType] = widget;
    }
}
