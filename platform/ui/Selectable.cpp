/*
 * Turns presses, canvas groups and the event system's selection into one tint on a target graphic.
 * The pointer handlers only keep a count and ask for selection, and the setters only store values.
 * RefreshTransition reads all of that afresh at each call, so a change shows at the next refresh.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace engine {

std::span<const EnumName<SelectionTransition>> EnumNames(SelectionTransition) {
    static constexpr EnumName<SelectionTransition> NAMES[] = {
        {SelectionTransition::None, "None"},
        {SelectionTransition::ColorTint, "ColorTint"},
    };
    return NAMES;
}

void Selectable::Reflect(TypeInfo<Selectable>& t) {
    t.Field("m_interactable", &Selectable::m_interactable)
        .Field("m_transition", &Selectable::m_transition)
        .Field("m_colors", &Selectable::m_colors)
        .Field("m_targetGraphic", &Selectable::m_targetGraphic);
}

Graphic* Selectable::GetTargetGraphic() const {
    return m_targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
}

void Selectable::Awake() {
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Forgets held pointers, so a control disabled in mid-press does not come back pressed.
    m_pressCount = 0;
    if (Graphic* target = m_targetGraphic.Get()) target->SetTint(Color::white);
}

bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    // The walk starts at the control's own object, so a group beside it counts too.
    for (const Transform* t = GetTransform(); t; t = t->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            if (!group->GetInteractable()) return false;
            if (group->GetIgnoreParentGroups()) stop = true;
        }
        // Applied after all groups on this object were checked, so one that ignores its parents
        // cannot hide a non-interactable one next to it.
        if (stop) break;
    }
    return true;
}

void Selectable::Select() {
    if (World* world = GetWorld()) world->Service<EventSystem>().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // Counted even when not interactable, so that the matching release balances it.
    ++m_pressCount;
    if (IsInteractable()) Select();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // A release can arrive after OnDisable zeroed the count; going to -1 would make the next press
    // read as unpressed.
    if (m_pressCount > 0) --m_pressCount;
}

void Selectable::RefreshTransition() {
    if (m_transition != SelectionTransition::ColorTint) return;
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
    Graphic* target = m_targetGraphic.Get();
    if (!target) return;
    Color tint = m_colors.m_normalColor;
    // Disabled wins over pressed, and pressed over selected.
    if (!IsInteractable()) {
        tint = m_colors.m_disabledColor;
    } else if (IsPressed()) {
        tint = m_colors.m_pressedColor;
    } else if (World* world = GetWorld();
               world && world->Service<EventSystem>().GetCurrentSelectedGameObject() == GetGameObject()) {
        tint = m_colors.m_selectedColor;
    }
    target->SetTint(tint * m_colors.m_colorMultiplier);
}

}  // namespace engine
