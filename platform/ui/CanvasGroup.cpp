/*
 * Registers the group's settings by name and keeps alpha set from code within range.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace engine {

void CanvasGroup::Reflect(TypeInfo<CanvasGroup>& t) {
    t.Field("m_alpha", &CanvasGroup::m_alpha)
        .Field("m_interactable", &CanvasGroup::m_interactable)
        .Field("m_blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("m_ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is caught first because it fails every ordered comparison, so a clamp cannot be relied
    // on to remove it.
    m_alpha = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

}  // namespace engine
