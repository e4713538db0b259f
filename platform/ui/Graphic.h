#pragma once
#include <vector>

#include "platform/anim/IAnimatableColor.h"
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/ui/LocalQuad.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture2D;
template <class T>
class TypeInfo;

// Base of everything a canvas draws: a colour, whether it is a raycast target (the pointer lands
// on it), and the quads it emits in screen pixels. Drawn only while enabled and active.
class Graphic : public Behaviour, public IAnimatableColor {
public:
    static void Reflect(TypeInfo<Graphic>& t);

    Color GetColor() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }
    bool GetRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // A second colour a selectable's transition sets; multiplies the colour when drawn.
    Color GetTint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    // The element's rect transform (added when the object has none).
    RectTransform& GetRectTransform();
    const RectTransform* FindRectTransform() const;
    // The nearest canvas at or above this element.
    Canvas* GetCanvas() const;

    // Appends this graphic's quads in screen pixels; `alpha` is the product of the canvas groups
    // above it.
    virtual void Populate(std::vector<UiQuad>& out, float alpha);
    // Whether a pointer at `screenPoint` lands on this graphic (inside its rectangle).
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    void Awake() override;
    // colour × tint, its alpha × `alpha`.
    Color DrawColor(float alpha) const;
    // Appends `quads` (in the element's frame) in screen pixels.
    void Emit(const std::vector<LocalQuad>& quads, Color color, const Texture2D* texture,
              std::vector<UiQuad>& out) const;

    Color m_color = Color::white;
    bool m_raycastTarget = true;

private:
    Color m_tint = Color::white;
};

}  // namespace engine
