#pragma once

namespace engine {

// Registers the render module's components and its media loaders (textures, sprites, shaders,
// meshes, materials). Idempotent.
void RegisterRenderTypes();

}  // namespace engine
