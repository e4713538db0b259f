/*
 * Registers a light with the RenderSystem while it is enabled, and exposes its colour and
 * intensity as reflected fields.
 */
#include "platform/render/Light.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void Light::Reflect(TypeInfo<Light>& t) {
    t.Field("m_color", &Light::m_color).Field("m_intensity", &Light::m_intensity);
}

void Light::OnEnable() {
    GetWorld()->Service<RenderSystem>().AddLight(this);
}

void Light::OnDisable() {
    // The service may be absent here, unlike in OnEnable.
    if (auto* system = GetWorld()->FindService<RenderSystem>()) system->RemoveLight(this);
}

}  // namespace engine
