#pragma once
#include "platform/anim/IAnimatableAlpha.h"
#include "platform/engine/Behaviour.h"

namespace engine {

template <class T>
class TypeInfo;

// Settings for a whole subtree: its alpha multiplies every graphic at and below the group's
// object, `interactable` false makes the selectables below not interactable, `blocksRaycasts`
// false lets the pointer pass through the graphics below. Groups multiply down the tree unless one
// ignores its parent groups. Only an enabled group counts.
class CanvasGroup : public Behaviour, public IAnimatableAlpha {
public:
    static void Reflect(TypeInfo<CanvasGroup>& t);

    float GetAlpha() const override { return m_alpha; }
    // Clamped into [0, 1].
    void SetAlpha(float alpha) override;
    bool GetInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool GetBlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool GetIgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
