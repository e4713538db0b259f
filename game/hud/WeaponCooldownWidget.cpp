/*
 * Draws one weapon's cooldown as radial fills. Config sets the weapon and icon, starts the
 * appearing animation and calls StartUpdate, whose routine rewrites the fills once per frame.
 * m_canUpdate is shared between the routine and the methods that start and stop it: clearing it
 * ends the loop at its next check.
 */
#include "game/hud/WeaponCooldownWidget.h"

#include <algorithm>

#include "framework/routines/CoroutineUtils.h"
#include "game/data/WeaponData.h"
#include "game/weapons/WeaponCycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Image.h"

void SpecialWeaponWidget::Reflect(engine::TypeInfo<SpecialWeaponWidget>& t) {
    t.Field("m_radials", &SpecialWeaponWidget::m_radials)
        .Field("m_icons", &SpecialWeaponWidget::m_icons)
        .Field("m_panel", &SpecialWeaponWidget::m_panel);
}

void SpecialWeaponWidget::Awake() {
    SetRadials(MIN_RADIAL);
}

void SpecialWeaponWidget::OnDestroy() {
    m_canUpdate = false;
    SetRadials(MIN_RADIAL);
}

void SpecialWeaponWidget::SetRadials(float amount) {
    for (const engine::Ref<engine::Image>& radial : m_radials) {
        if (engine::Image* image = radial.Get()) image->SetFillAmount(amount);
    }
}

void SpecialWeaponWidget::Config(SpecialWeapon* specialWeapon) {
    m_specialWeapon = specialWeapon;
    const WeaponData* data = specialWeapon ? specialWeapon->GetWeaponData().get() : nullptr;
    if (data) {
        for (const engine::Ref<engine::Image>& icon : m_icons) {
            if (engine::Image* image = icon.Get()) image->SetSprite(data->icon);
        }
    }
    if (engine::Transform* panel = m_panel.Get()) {
        // Set at once, so the panel does not show at full size before the routine takes its first
        // step.
        panel->SetLocalScale(engine::Vector3::zero);
        StartCoroutine(BNGameplay::CoroutineUtils::ScaleTo(panel, engine::Vector3::zero, engine::Vector3::one,
                                                           APPEAR_TIME,
                                                           BNGameplay::BNEase::Type::IN_OUT_SINE));
    }
    // If a routine is already running this does nothing, and that routine picks up the new weapon
    // because it reads m_specialWeapon each frame.
    StartUpdate();
}

void SpecialWeaponWidget::StartUpdate() {
    if (m_canUpdate) return;  // one follower at a time
    // Must precede StartCoroutine, as the routine's loop tests it.
    m_canUpdate = true;
    StartCoroutine(UpdateRadials());
}

void SpecialWeaponWidget::StopUpdate() {
    m_canUpdate = false;
    SetRadials(MIN_RADIAL);
}

engine::Routine SpecialWeaponWidget::UpdateRadials() {
    while (m_canUpdate) {
        const SpecialWeapon* weapon = m_specialWeapon.Get();
        if (!weapon) break;
        // A normalised cooldown of 0.25 fills the radials to 0.75, and 1 empties them.
        SetRadials(std::clamp(MAX_RADIAL - weapon->GetCooldownNorm(), MIN_RADIAL, MAX_RADIAL));
        co_await engine::NextFrame{};
    }
    // Needed when the weapon has gone: a flag left set would make StartUpdate refuse to start
    // again.
    m_canUpdate = false;
    SetRadials(MIN_RADIAL);
}
