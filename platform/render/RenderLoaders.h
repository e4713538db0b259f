#pragma once

namespace engine {

// The Resources loaders of the render media: textures (.png, .jpg, .jpeg), sprites (.sprite.png,
// .sprite.json), shaders (.shader), meshes (.mesh.json) and materials (.material.json). A file that
// exists but does not decode loads as a visible magenta placeholder, with an error naming the file;
// a material or sprite naming a shader or texture that does not exist fails to load.
void RegisterRenderLoaders();

}  // namespace engine
