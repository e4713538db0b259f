#pragma once
#include <memory>

namespace engine {

class Shader;

// Shaders the engine itself needs whatever the assets hold (one shared instance each).
class BuiltinShaders {
public:
    // Vertex colour x _BaseColor x _MainTex, unlit: sprites, world text and the default for lines
    // and particles.
    static std::shared_ptr<Shader> Sprite();
    // The UI pass: screen-pixel quads, texture x colour.
    static std::shared_ptr<Shader> Ui();
};

}  // namespace engine
