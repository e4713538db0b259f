/*
 * Sends pointer clicks and direct calls through one guard, so neither runs the binding while the
 * button is inactive or not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void Button::Reflect(TypeInfo<Button>& t) {
    t.Inherit<Selectable>().Field("m_onClick", &Button::m_onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
