/*
 * Turns the JSON text of a material into a Material, checking types and ranges on the way.
 * ReadMaterialFile loads the shader, creates the material and then walks the top-level members,
 * handing the stencil object to Stencil and each entry of "properties" to Property. The small
 * readers Named, Flag, Whole and Four each convert one value and take a "where" text that opens
 * their error message. Render state gathers in a local variable and reaches the material in one
 * step at the end. An error leaves by exception, so the caller never receives a half-filled
 * material.
 */
#include "platform/render/MaterialFile.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/FieldTraitsMath.h"
#include "platform/engine/ReadContext.h"
#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// Finds the enum value whose listed name equals the text exactly, including case. E{} serves only
// to select the EnumNames overload for the wanted enum. On a miss the error lists the accepted
// names, separated by commas.
template <class E>
E Named(const Json& j, const std::string& where) {
    if (!j.is_string()) throw Error(where + ": expected a name");
    const std::string text = j.get<std::string>();
    for (const auto& entry : EnumNames(E{})) {
        if (entry.name == text) return entry.value;
    }
    std::string known;
    for (const auto& entry : EnumNames(E{})) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    throw Error(where + ": '" + text + "' is not one of " + known);
}

bool Flag(const Json& j, const std::string& where) {
    if (!j.is_boolean()) throw Error(where + ": expected true or false");
    return j.get<bool>();
}

// Both ends of the range are allowed: with 0..255, 255 passes and 256 throws. A number written as
// 1.0 is a floating-point value to the JSON library and is refused. The comparison is done in 64
// bits so that a value too large for int is caught before it is narrowed.
int Whole(const Json& j, const std::string& where, int low, int high) {
    if (!j.is_number_integer() || j.get<int64_t>() < low || j.get<int64_t>() > high) {
        throw Error(where + ": a whole number in " + std::to_string(low) + ".." + std::to_string(high));
    }
    return j.get<int>();
}

// Components that are not given keep the value a default Vector4 has: [1, 2] sets x and y and
// leaves z and w alone. An empty list or a fifth number throws.
Vector4 Four(const Json& j, const std::string& where) {
    if (!j.is_array() || j.empty() || j.size() > 4) throw Error(where + ": expected 1 to 4 numbers");
    Vector4 v;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw Error(where + ": expected numbers");
        v[static_cast<int>(i)] = j[i].get<float>();
    }
    return v;
}

StencilState Stencil(const Json& j) {
    if (!j.is_object()) throw Error("stencil: an object");
    StencilState s;
    // Writing the object is what turns the stencil on, so even an empty one enables it with the
    // default members of StencilState.
    s.enabled = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "stencil." + it.key();
        if (it.key() == "ref") {
            s.reference = Whole(*it, where, 0, 255);
        } else if (it.key() == "compare") {
            s.compare = Named<CompareFunction>(*it, where);
        } else if (it.key() == "pass") {
            s.pass = Named<StencilOp>(*it, where);
        } else if (it.key() == "fail") {
            s.fail = Named<StencilOp>(*it, where);
        } else if (it.key() == "depthFail") {
            s.depthFail = Named<StencilOp>(*it, where);
        } else if (it.key() == "readMask") {
            s.readMask = Whole(*it, where, 0, 255);
        } else if (it.key() == "writeMask") {
            s.writeMask = Whole(*it, where, 0, 255);
        } else {
            // Unknown members throw, so a misspelt name is reported instead of being ignored.
            throw Error(where + ": unknown member");
        }
    }
    return s;
}

// Sets one property, choosing its kind from the shape of the JSON. 0.5 becomes a float, a bare [1,
// 0, 0, 1] becomes a vector, and the other kinds need an object with a single member that names
// the kind.
void Property(Material& material, const std::string& name, const Json& value) {
    const std::string where = "properties." + name;
    const int id = Shader::PropertyToID(name);
    if (value.is_number()) {
        material.SetFloat(id, value.get<float>());
        return;
    }
    if (value.is_array()) {
        material.SetVector(id, Four(value, where));
        return;
    }
    // The size must be tested before begin() is read below, because an empty object has no first
    // member and a larger one would be ambiguous.
    if (!value.is_object() || value.size() != 1) {
        throw Error(where + ": a number, [x, y, z, w], or one of { color | vector | texture | vectors }");
    }
    const std::string kind = value.begin().key();
    const Json& v = value.begin().value();
    if (kind == "color") {
        Color colour;
        ReadContext context;
        try {
            FieldTraits<Color>::Read(colour, v, context);
        } catch (const Error& e) {
            // The colour reader does not know which property it is reading, so its message is
            // thrown again with the property path in front.
            throw Error(where + ": " + e.what());
        }
        material.SetColor(id, colour);
    } else if (kind == "vector") {
        material.SetVector(id, Four(v, where));
    } else if (kind == "vectors") {
        if (!v.is_array()) throw Error(where + ": a list of vectors");
        std::vector<Vector4> values;
        for (size_t i = 0; i < v.size(); ++i)
            values.push_back(Four(v[i], where + "[" + std::to_string(i) + "]"));
        material.SetVectorArray(id, std::move(values));
    } else if (kind == "texture") {
        if (v.is_null()) {
            // JSON null sets no texture on purpose, without trying to load one.
            material.SetTexture(id, nullptr);
            return;
        }
        if (!v.is_string()) throw Error(where + ": a texture path");
        const std::string path = v.get<std::string>();
        auto texture = Resources::Load<Texture2D>(path);
        // The separate exception type lets a caller tell a missing texture from a badly written
        // file.
        if (!texture) throw MissingReference(where + ": no texture at '" + path + "'");
        material.SetTexture(id, std::move(texture));
    } else {
        throw Error(where + ": unknown kind '" + kind + "'");
    }
}
}  // namespace

std::shared_ptr<Material> ReadMaterialFile(std::string_view text, const std::string& name) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        // Parser exceptions become engine errors here. After this point the code tests the type of
        // a value before it calls get, as the library's own exceptions are no longer caught.
        throw Error(std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw Error("a material file is an object");
    // The contains test has to come first, since operator[] on a non-const document would insert a
    // missing key.
    if (!document.contains("shader") || !document["shader"].is_string()) throw Error("no \"shader\" path");
    const std::string shaderPath = document["shader"].get<std::string>();
    auto shader = Resources::Load<Shader>(shaderPath);
    if (!shader) throw MissingReference("no shader at '" + shaderPath + "'");
    // The shader must be in place before the loop, because Material::SetTexture reads the shader's
    // defaults.
    auto material = std::make_shared<Material>(shader);
    material->SetName(name);
    RenderState state;
    bool transparentQueue = false;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        if (key == "shader") {
            continue;
        } else if (key == "name") {
            if (!v.is_string()) throw Error("name: text");
            // A "name" member replaces the name passed in by the caller.
            material->SetName(v.get<std::string>());
        } else if (key == "queue") {
            material->SetRenderQueue(Whole(v, key, 0, 5000));
        } else if (key == "blend") {
            state.blend = Named<BlendMode>(v, key);
            // This only notes the blend mode. Whether it affects the queue is settled after the
            // loop, when it is certain that the file gives no queue of its own.
            transparentQueue = state.blend != BlendMode::Opaque;
        } else if (key == "cull") {
            state.cull = Named<CullMode>(v, key);
        } else if (key == "depthWrite") {
            state.depthWrite = Flag(v, key);
        } else if (key == "colorWrite") {
            state.colorWrite = Flag(v, key);
        } else if (key == "depthTest") {
            if (v.is_object()) {
                if (v.size() != 1 || !v.contains("property") || !v["property"].is_string()) {
                    throw Error("depthTest: a compare name or { \"property\": \"_ZTest\" }");
                }
                // Only the property id is stored in this form; depthTest keeps its default.
                state.depthTestProperty = Shader::PropertyToID(v["property"].get<std::string>());
            } else {
                state.depthTest = Named<CompareFunction>(v, key);
            }
        } else if (key == "stencil") {
            state.stencil = Stencil(v);
        } else if (key == "boundsScale") {
            // Written as a negated "greater than" on the float, so zero is refused, and so is a
            // positive number small enough to become 0 as a float.
            if (!v.is_number() || !(v.get<float>() > 0.0f)) throw Error("boundsScale: a positive number");
            state.boundsScale = v.get<float>();
        } else if (key == "properties") {
            if (!v.is_object()) throw Error("properties: an object");
            for (auto p = v.begin(); p != v.end(); ++p) Property(*material, p.key(), p.value());
        } else {
            throw Error("unknown member \"" + key + "\"");
        }
    }
    material->SetRenderState(state);
    // An explicit queue wins over the blend mode. With "blend": "alpha" and no queue the material
    // moves to RENDER_QUEUE_TRANSPARENT, while "queue": 2000 beside it stays 2000.
    if (!document.contains("queue") && transparentQueue) material->SetRenderQueue(RENDER_QUEUE_TRANSPARENT);
    return material;
}

}  // namespace engine
