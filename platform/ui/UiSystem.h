#pragma once
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/render/Renderer.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

// The UI of one world: the enabled canvases, the layout pass and the drawing. Each frame (render
// step, after the 3D passes) it lays out every active root canvas parents first and draws its
// graphics in sibling order (children after their parents, later siblings on top), root canvases
// by ascending sort order. Inactive objects and disabled graphics are skipped; canvas groups
// multiply the alpha of what is below them.
class UiSystem : public WorldService, public FrameSystem {
public:
    static constexpr int RENDER_ORDER = 200;

    // One graphic as this frame draws it.
    struct Element {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;          // product of the canvas groups above it
        bool blocksRaycasts = true;  // every canvas group above it blocks raycasts
    };

    explicit UiSystem(World& world);
    ~UiSystem() override;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // The enabled, active root canvases in draw order.
    std::vector<Canvas*> RootCanvases() const;

    // Lays out every active root canvas and lists its graphics in draw order (back to front).
    void CollectElements(std::vector<Element>& out);
    // Lays out and draws through `renderer`.
    void Draw(Renderer& renderer);

    void Render() override;
    void Shutdown() override;

private:
    void Visit(GameObject* object, float alpha, bool blocksRaycasts, std::vector<Element>& out);

    World& m_world;
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Element> m_elements;
    std::vector<UiQuad> m_quads;
};

}  // namespace engine
