/*
 * Registers the chunk's fields for reflection, turns its stored vectors by the current rotation
 * and destroys its object on request.
 */
#include "framework/extensions/Deprecated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplayDeprecated {

void Chunk::Reflect(engine::TypeInfo<Chunk>& t) {
    t.Field("m_endPoint", &Chunk::m_endPoint)
        .Field("m_endPointForward", &Chunk::m_endPointForward)
        .Field("m_helperLinesOffset", &Chunk::m_helperLinesOffset)
        .Field("m_drawGizmos", &Chunk::m_drawGizmos);
}

// Only rotation is applied, not position or scale, so with no rotation the stored vector comes
// back unchanged.
engine::Vector3 Chunk::EndPoint() const {
    return GetTransform()->GetRotation() * m_endPoint;
}

engine::Vector3 Chunk::EndPointForward() const {
    return GetTransform()->GetRotation() * m_endPointForward;
}

void Chunk::HandleCleanChunks() {
    engine::Object::Destroy(GetGameObject());
}

void ScenarioManager::Reflect(engine::TypeInfo<ScenarioManager>&) {}

}  // namespace BNGameplayDeprecated
