#pragma once
#include <map>
#include <string>

#include "game/data/GameEnums.h"
#include "game/hud/WeaponCooldownWidget.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The row of cooldown widgets, one per unlocked special weapon, added as upgrades unlock them and
// never removed.
class SpecialWeaponGridUI : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SpecialWeaponGridUI>& t);

    // Adds a widget for each unlocked special weapon that has none yet.
    void Refresh();
    int WidgetCount() const { return static_cast<int>(m_specialWeaponWidgetDictionary.size()); }
    SpecialWeaponWidget* GetWidget(GameEnums::WeaponType type) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<SpecialWeaponWidget> m_widgetTemplate;
    engine::Ref<engine::Transform> m_specialWidgetPanel;
    std::map<GameEnums::WeaponType, engine::Ref<SpecialWeaponWidget>> m_specialWeaponWidgetDictionary;
    engine::Subscription m_upgradeUpgraded;
};
