/*
 * Stores the mix curve and the rebuild flag. SetMixCurve raises the flag itself, while edits
 * through the GetMixCurve reference need a separate SetToUpdate.
 */
#include "platform/spline/SplineMesh.h"

#include <utility>

#include "platform/engine/TypeInfo.h"

namespace engine {

void SplineMesh::Reflect(TypeInfo<SplineMesh>& t) {
    t.Field("m_container", &SplineMesh::m_container).Field("m_mixCurve", &SplineMesh::m_mixCurve);
}

void SplineMesh::SetMixCurve(AnimationCurve curve) {
    m_mixCurve = std::move(curve);
    m_toUpdate = true;
}

bool SplineMesh::ConsumeRebuild() {
    const bool asked = m_toUpdate;
    m_toUpdate = false;
    return asked;
}

}  // namespace engine
