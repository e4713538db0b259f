#pragma once
#include "platform/engine/EventBinding.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A selectable that runs its click binding (authored calls, then listeners added in code) when
// clicked while active, enabled and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeInfo<Button>& t);

    EventBinding& OnClick() { return m_onClick; }
    // Runs the click as a pointer click would (nothing when not active or not interactable).
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    EventBinding m_onClick;
};

}  // namespace engine
