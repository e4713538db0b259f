/*
 * Spawns copies of one object along a spline, once, in Start. Each copy is instantiated at the
 * spline's point for its parameter with this object's transform passed along, and is then turned
 * if facing is switched on. A missing spline or object is logged and nothing is spawned.
 */
#include "framework/splines/SplinePlacer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SplinePlacer::Reflect(engine::TypeInfo<SplinePlacer>& t) {
    t.Field("m_spline", &SplinePlacer::m_spline)
        .Field("m_density", &SplinePlacer::m_density)
        .Field("m_objectToSpawn", &SplinePlacer::m_objectToSpawn)
        .Field("m_faceDirection", &SplinePlacer::m_faceDirection)
        .Field("m_rotationDirection", &SplinePlacer::m_rotationDirection);
}

void SplinePlacer::Start() {
    if (!m_spline) {
        engine::Log::Error("Spline is null");
        return;
    }
    if (!m_objectToSpawn) {
        engine::Log::Error("Object to spawn on spline is null");
        return;
    }
    engine::Transform* self = GetTransform();
    // The end of the spline gets no copy: density 3 gives t = 0, 1/3 and 2/3, and 2.5 gives 0, 0.4
    // and 0.8. A density of zero or less spawns nothing.
    for (int k = 0; static_cast<float>(k) < m_density; ++k) {
        const float t = static_cast<float>(k) / m_density;
        engine::GameObject* copy = engine::Instantiate(m_objectToSpawn.Get(), m_spline->GetPoint(t),
                                                       engine::Quaternion::identity, self);
        if (!copy) continue;
        if (m_faceDirection)
            copy->GetTransform()->LookAt(self->GetLocalPosition() + m_spline->GetVelocity(t),
                                         AxisOf(*self, m_rotationDirection));
    }
}

}  // namespace BNGameplay
