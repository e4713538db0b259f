#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace engine {
class Image;
template <class T>
class TypeInfo;
}  // namespace engine

class SpecialWeapon;

// One special weapon's cooldown on the HUD: its icon, and radial fills that empty as the weapon
// becomes ready again.
class SpecialWeaponWidget : public engine::Behaviour {
public:
    static constexpr float APPEAR_TIME = 0.25f;
    static constexpr float MIN_RADIAL = 0.0f;
    static constexpr float MAX_RADIAL = 1.0f;

    static void Reflect(engine::TypeInfo<SpecialWeaponWidget>& t);

    // Shows the weapon's icon, grows the panel in and starts following its cooldown.
    void Config(SpecialWeapon* specialWeapon);
    void StartUpdate();
    // Empties the fills and stops following.
    void StopUpdate();

    SpecialWeapon* GetSpecialWeapon() const { return m_specialWeapon.Get(); }
    bool IsUpdating() const { return m_canUpdate; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine UpdateRadials();
    void SetRadials(float amount);

    std::vector<engine::Ref<engine::Image>> m_radials;
    std::vector<engine::Ref<engine::Image>> m_icons;
    engine::Ref<engine::Transform> m_panel;
    bool m_canUpdate = false;
    engine::Ref<SpecialWeapon> m_specialWeapon;
};
