/*
 * Static entry points that forward to the object's own world; a null object, or one that has no
 * world, is ignored.
 */
#include "platform/engine/Object.h"

#include "platform/engine/World.h"

namespace engine {

Object::Object() = default;
Object::~Object() = default;

void Object::Destroy(Object* object, float delay) {
    if (object && object->m_world) object->m_world->Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->m_world) object->m_world->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object && object->m_world) object->m_world->DontDestroyOnLoad(object);
}

}  // namespace engine
