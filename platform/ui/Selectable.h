#pragma once
#include <span>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;
template <class T>
class TypeInfo;

// How a selectable shows its state: not at all, or by tinting its target graphic.
enum class SelectionTransition { None = 0, ColorTint = 1 };
std::span<const EnumName<SelectionTransition>> EnumNames(SelectionTransition);

// A UI control the pointer can press and the event system can select. A press on an interactable
// selectable makes it the selected object. Interactable means its own flag and every canvas group
// above it (up to one that ignores its parents) interactable. With ColorTint the target graphic
// (by default the graphic on the same object) is tinted by state (the change is immediate).
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Reflect(TypeInfo<Selectable>& t);

    bool GetInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const;
    SelectionTransition GetTransition() const { return m_transition; }
    void SetTransition(SelectionTransition transition) { m_transition = transition; }
    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // Held down by at least one pointer.
    bool IsPressed() const { return m_pressCount > 0; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    // Tints the target graphic for the current state (the UI's layout pass calls this).
    void RefreshTransition();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool m_interactable = true;
    SelectionTransition m_transition = SelectionTransition::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    int m_pressCount = 0;
};

}  // namespace engine
