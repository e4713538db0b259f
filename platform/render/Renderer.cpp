/*
 * Expands an axis-aligned rectangle into a four-corner UiQuad, pairing each corner with its
 * texture coordinate, and passes it to the virtual overload that back ends implement.
 */
#include "platform/render/Renderer.h"

namespace engine {

void Renderer::DrawUiQuad(const Rect& rect, const Rect& uvRect, const Texture2D* texture, Color color,
                          const Rect* clip) {
    UiQuad quad;
    quad.corners[0] = {rect.x, rect.y};
    quad.corners[1] = {rect.x, rect.yMax()};
    quad.corners[2] = {rect.xMax(), rect.yMax()};
    quad.corners[3] = {rect.xMax(), rect.y};
    quad.uvs[0] = {uvRect.x, uvRect.y};
    quad.uvs[1] = {uvRect.x, uvRect.yMax()};
    quad.uvs[2] = {uvRect.xMax(), uvRect.yMax()};
    quad.uvs[3] = {uvRect.xMax(), uvRect.y};
    quad.color = color;
    quad.texture = texture;
    // The rectangle is copied, so the caller's may go away after the call.
    if (clip) {
        quad.clipped = true;
        quad.clip = *clip;
    }
    DrawUiQuad(quad);
}

}  // namespace engine
