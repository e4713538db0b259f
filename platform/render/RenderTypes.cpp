/*
 * Registers ten component types with the type registry and then the media loaders, as the single
 * entry point for both. A component type added to the render module needs its own line in
 * RegisterRenderTypes to be registered with the rest.
 */
#include "platform/render/RenderTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLoaders.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/render/demo/CrowdDemo.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<MeshFilter>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<SkinnedMeshRenderer>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<WorldText>();
    TypeRegistry::Register<CrowdDemo>();
    // The loaders come along here, so callers of this function need not call RegisterRenderLoaders
    // themselves.
    RegisterRenderLoaders();
}

}  // namespace engine
