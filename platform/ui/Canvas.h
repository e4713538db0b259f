#pragma once
#include <span>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/math/Vector2.h"

namespace engine {

class RectTransform;
template <class T>
class TypeInfo;

// What a canvas draws over. Every canvas draws over the screen, after the 3D passes; the others are
// accepted so that authored scenes load.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
std::span<const EnumName<RenderMode>> EnumNames(RenderMode);

// The root of a tree of UI elements. A root canvas (no canvas above it) covers the screen: its
// rectangle is the screen size divided by its scale factor, its transform sits at the screen's
// centre with that scale, so world positions below it are screen pixels. Root canvases draw in
// ascending sort order (equal orders in the order they were enabled); a canvas inside another one
// draws as part of its parent's tree.
class Canvas : public Behaviour {
public:
    static void Reflect(TypeInfo<Canvas>& t);

    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    RenderMode GetRenderMode() const { return m_renderMode; }
    // Canvas units per UI unit: the scaler's factor when one is on this object and enabled, else 1.
    float GetScaleFactor() const;
    // The screen size in pixels.
    Vector2 GetPixelSize() const;
    // The canvas's own rectangle size in canvas units (the screen over the scale factor for a root).
    Vector2 GetSize() const;
    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* GetRootCanvas() const;
    // The canvas's rect transform (added when the object has none).
    RectTransform& GetRectTransform();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
};

}  // namespace engine
