/*
 * Registers the scene name under m_name, the key authored scene references use.
 */
#include "framework/levels/SceneReference.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SceneReference::Reflect(engine::TypeInfo<SceneReference>& t) {
    t.Field("m_name", &SceneReference::m_name);
}

}  // namespace BNGameplay
