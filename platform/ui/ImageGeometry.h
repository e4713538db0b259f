#pragma once
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/ui/ImageType.h"
#include "platform/ui/LocalQuad.h"

namespace engine {

// The quads of an image in its own frame. `rect` is where it draws, `uv` the part of the texture.
class ImageGeometry {
public:
    static void Simple(Rect rect, Rect uv, std::vector<LocalQuad>& out);
    // Nine quads (fewer where a part is empty): `border` left, bottom, right, top in rect units,
    // `uvBorder` the same edges in texture coordinates. Borders wider than the rect shrink
    // proportionally.
    static void Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter,
                       std::vector<LocalQuad>& out);
    // The filled part for `amount` in [0, 1]: one quad for the linear methods, up to four (one per
    // quadrant around the centre) for the radial one, its sweep measured in the rect's normalised
    // frame.
    static void Filled(Rect rect, Rect uv, FillMethod method, float amount, int origin, bool clockwise,
                       std::vector<LocalQuad>& out);
    // The largest rect of the sprite's aspect inside `rect`, kept at the pivot's side.
    static Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot);
};

}  // namespace engine
