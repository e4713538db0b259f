/*
 * Reflects the texture and its UV rectangle, and draws by building local quads in a member buffer
 * that Emit then turns into output quads.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void RawImage::Reflect(TypeInfo<RawImage>& t) {
    t.Inherit<Graphic>().Field("m_texture", &RawImage::m_texture).Field("m_uvRect", &RawImage::m_uvRect);
}

void RawImage::Populate(std::vector<UiQuad>& out, float alpha) {
    const RectTransform* transform = FindRectTransform();
    if (!transform) return;
    // The buffer outlives the call, so it holds the previous quads until cleared.
    m_scratch.clear();
    ImageGeometry::Simple(transform->GetRect(), GetUVRect(), m_scratch);
    Emit(m_scratch, DrawColor(alpha), m_texture.get(), out);
}

}  // namespace engine
