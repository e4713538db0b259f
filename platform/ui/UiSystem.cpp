/*
 * Tracks canvases and turns them into quads for the renderer. Render goes through Draw, which has
 * CollectElements walk the root canvases in sorting order. Visit refreshes each active object's
 * layout and tint and lists its graphics, parents before children and siblings in child order.
 * Draw populates the list in that same order, so later elements are drawn over earlier ones.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

UiSystem::UiSystem(World& world) : m_world(world) {
    // The render system opens each frame the UI draws into; make sure it is there first.
    Renderer::Of(m_world);
    m_world.AddSystem(this, RENDER_ORDER);
}

UiSystem::~UiSystem() {
    // The world was given a plain pointer to this object, so it must be withdrawn before the
    // object goes away.
    m_world.RemoveSystem(this);
}

void UiSystem::Register(Canvas* canvas) {
    if (!canvas) return;
    for (const Ref<Canvas>& known : m_canvases) {
        if (known.Get() == canvas) return;
    }
    m_canvases.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    // Also drops references whose canvas no longer exists.
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& known) { return !known || known.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& known : m_canvases) {
        Canvas* canvas = known.Get();
        // Canvases that are not roots are left out, since the walk from their root reaches their
        // objects.
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) out.push_back(canvas);
    }
    // Stable, so canvases with equal orders stay in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->GetSortingOrder() < b->GetSortingOrder();
    });
    return out;
}

void UiSystem::CollectElements(std::vector<Element>& out) {
    out.clear();
    for (Canvas* canvas : RootCanvases()) Visit(canvas->GetGameObject(), 1.0f, true, out);
}

// `alpha` and `blocksRaycasts` are copies, so what a group changes here reaches the object and its
// descendants but not its siblings.
void UiSystem::Visit(GameObject* object, float alpha, bool blocksRaycasts, std::vector<Element>& out) {
    if (!object->IsAlive() || !object->IsActiveInHierarchy()) return;
    for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        // Such a group replaces the inherited values: under a parent alpha of 0.5, a group alpha
        // of 0.8 gives 0.8, otherwise 0.4.
        if (group->GetIgnoreParentGroups()) {
            alpha = group->GetAlpha();
            blocksRaycasts = group->GetBlocksRaycasts();
        } else {
            alpha *= group->GetAlpha();
            blocksRaycasts = blocksRaycasts && group->GetBlocksRaycasts();
        }
    }
    // Order matters: the object's own rectangle is refreshed first, its layout groups arrange
    // next, and the children are visited last, so their refresh comes after the arranging.
    if (auto* rect = object->GetComponent<RectTransform>()) rect->Refresh();
    for (Selectable* selectable : object->GetComponents<Selectable>()) {
        // Tints are set during the walk, before Draw populates any graphic, so a target elsewhere
        // in the tree also shows this frame's state.
        if (selectable->IsEnabled()) selectable->RefreshTransition();
    }
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->IsEnabled()) out.push_back({graphic, alpha, blocksRaycasts});
    }
    for (LayoutGroup* layout : object->GetComponents<LayoutGroup>()) {
        if (layout->IsEnabled()) layout->Arrange();
    }
    Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        Visit(transform->GetChild(i)->GetGameObject(), alpha, blocksRaycasts, out);
    }
}

void UiSystem::Draw(Renderer& renderer) {
    CollectElements(m_elements);
    for (const Element& element : m_elements) {
        // One buffer is reused for all elements and must be emptied, or earlier quads would be
        // drawn again.
        m_quads.clear();
        m_world.Guard(element.graphic, "Populate",
                      [&] { element.graphic->Populate(m_quads, element.alpha); });
        for (const UiQuad& quad : m_quads) {
            // Fully transparent quads would change nothing, so they are not submitted.
            if (quad.color.a > 0.0f) renderer.DrawUiQuad(quad);
        }
    }
}

void UiSystem::Render() {
    if (RootCanvases().empty()) return;
    Draw(Renderer::Of(m_world));
}

void UiSystem::Shutdown() {
    m_canvases.clear();
    m_elements.clear();
}

}  // namespace engine
