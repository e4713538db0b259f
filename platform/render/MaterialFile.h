#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Error.h"

namespace engine {

class Material;

// A file names a shader or texture that does not exist: the material does not load at all.
class MissingReference : public Error {
public:
    using Error::Error;
};

// The authored material, `<path>.material.json`:
//   { "shader": "Render/Shaders/Lit", "queue": 2000, "blend": "opaque|alpha|additive|premultiplied",
//     "cull": "back|front|off", "depthWrite": true, "depthTest": "lessEqual" or { "property": "_ZTest" },
//     "colorWrite": true, "boundsScale": 1,
//     "stencil": { "ref": 1, "compare": "always", "pass": "replace", "fail": "keep", "depthFail": "keep",
//                  "readMask": 255, "writeMask": 255 },
//     "properties": { "_Glossiness": 0.5, "_BaseColor": { "color": [1, 1, 1, 1] } (or "#RRGGBB"),
//                     "PlayerPos": { "vector": [0, 0, 0, 0] }, "_MainTex": { "texture": "Render/Textures/X"
//                     },
//                     "_Offsets": { "vectors": [[0, 0, 0, 0], ...] } } }
// Throws MissingReference for a shader or texture that is not there, engine::Error for the rest.
std::shared_ptr<Material> ReadMaterialFile(std::string_view text, const std::string& name);

}  // namespace engine
