/*
 * Turns the JSON text of an authored mesh into a Mesh, or throws Error with a message that says
 * what is wrong. ReadMeshFile parses and checks the top-level members, then either hands over to
 * Primitive for a built-in shape or fills a new Mesh from the lists. The small readers check types
 * and lengths and carry a `where` path along, so a bad number deep in a list is reported by its
 * place. Vertices go in first because later lists are checked against their count, and triangles
 * before normals, which may have to be computed.
 */
#include "platform/render/MeshFile.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Error.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"

namespace engine {

namespace {
using Json = nlohmann::json;

float Float(const Json& j, const std::string& where) {
    if (!j.is_number()) throw Error(where + ": expected a number");
    return j.get<float>();
}

// A list of points of exactly `minimum`..`maximum` numbers each, padded into Vector4.
std::vector<Vector4> Points(const Json& j, const std::string& where, int minimum, int maximum,
                            int& dimension) {
    if (!j.is_array()) throw Error(where + ": expected a list");
    std::vector<Vector4> out;
    out.reserve(j.size());
    // Stays 0 for an empty list, so a caller that branches on it must cope with 0 as well as the
    // allowed lengths.
    dimension = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Json& p = j[i];
        if (!p.is_array() || static_cast<int>(p.size()) < minimum || static_cast<int>(p.size()) > maximum) {
            throw Error(at + ": expected " + std::to_string(minimum) +
                        (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers");
        }
        // The first entry fixes the length for the whole list. With 2 to 4 allowed, [[0, 0], [1,
        // 0, 0]] passes the range check but fails at entry [1], since 3 is not 2.
        if (dimension == 0) dimension = static_cast<int>(p.size());
        if (static_cast<int>(p.size()) != dimension)
            throw Error(at + ": every entry has the same number of values");
        Vector4 v;
        for (size_t k = 0; k < p.size(); ++k) v[static_cast<int>(k)] = Float(p[k], at);
        out.push_back(v);
    }
    return out;
}

// Reads through Points with both limits at 3, then drops the fourth component of each value.
std::vector<Vector3> Points3(const Json& j, const std::string& where) {
    int dimension = 0;
    std::vector<Vector3> out;
    for (const Vector4& v : Points(j, where, 3, 3, dimension)) out.emplace_back(v);
    return out;
}

// Accepts JSON integers only, so 1.0 is refused just as text is. Indices are not compared with the
// vertex count here.
std::vector<int> Indices(const Json& j, const std::string& where) {
    if (!j.is_array()) throw Error(where + ": expected a list of indices");
    std::vector<int> out;
    out.reserve(j.size());
    for (const Json& i : j) {
        if (!i.is_number_integer()) throw Error(where + ": indices are whole numbers");
        out.push_back(i.get<int>());
    }
    return out;
}

// Reads the members that the chosen type uses and passes them to the matching MeshPrimitives call;
// a missing one takes the default given here. A member the type does not use, such as rings on a
// box, is ignored.
std::shared_ptr<Mesh> Primitive(const Json& p) {
    // The order of the tests matters: p is const, and nlohmann's const operator[] must not be
    // given an absent key, so contains comes first.
    if (!p.is_object() || !p.contains("type") || !p["type"].is_string()) {
        throw Error(
            "primitive: expected { \"type\": \"box\" | \"quad\" | \"cylinder\" | \"sphere\" | \"capsule\", "
            "... }");
    }
    const std::string type = p["type"].get<std::string>();
    const auto number = [&](const char* key, float fallback) {
        return p.contains(key) ? Float(p[key], std::string("primitive.") + key) : fallback;
    };
    const auto count = [&](const char* key, int fallback) {
        if (!p.contains(key)) return fallback;
        if (!p[key].is_number_integer()) throw Error(std::string("primitive.") + key + ": a whole number");
        return p[key].get<int>();
    };
    if (type == "box") {
        int dimension = 0;
        Vector3 size(1, 1, 1);
        // Points expects a list of points, so the one size is wrapped in an array and entry 0 is
        // taken back out. A size of [40, 0.2] is therefore reported at primitive.size[0].
        if (p.contains("size"))
            size = Vector3(Points(Json::array({p["size"]}), "primitive.size", 3, 3, dimension)[0]);
        return MeshPrimitives::Box(size);
    }
    if (type == "quad") {
        int dimension = 0;
        Vector2 size(1, 1);
        if (p.contains("size")) {
            const Vector4 v = Points(Json::array({p["size"]}), "primitive.size", 2, 2, dimension)[0];
            size = Vector2(v.x, v.y);
        }
        return MeshPrimitives::Quad(size);
    }
    if (type == "cylinder")
        return MeshPrimitives::Cylinder(number("radius", 0.5f), number("height", 2.0f),
                                        count("segments", 16));
    if (type == "sphere")
        return MeshPrimitives::Sphere(number("radius", 0.5f), count("segments", 16), count("rings", 8));
    if (type == "capsule") {
        return MeshPrimitives::Capsule(number("radius", 0.5f), number("height", 2.0f), count("segments", 16),
                                       count("rings", 8));
    }
    throw Error("primitive: unknown type '" + type + "'");
}
}  // namespace

std::shared_ptr<Mesh> ReadMeshFile(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        throw Error(std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw Error("a mesh file is an object");
    // Keys are matched exactly, so a misspelt one such as "normal" is an error instead of being
    // skipped. A new member has to be added here before a file can use it.
    static const std::set<std::string> KNOWN = {"name",   "primitive", "vertices",  "normals",
                                                "colors", "uv0",       "uv1",       "uv2",
                                                "uv3",    "triangles", "subMeshes", "blendShapes"};
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!KNOWN.count(it.key())) throw Error("unknown member \"" + it.key() + "\"");
    }
    std::shared_ptr<Mesh> mesh;
    if (document.contains("primitive")) {
        if (document.contains("vertices")) throw Error("a mesh is a primitive or lists, not both");
        mesh = Primitive(document["primitive"]);
    } else {
        if (!document.contains("vertices")) throw Error("no \"vertices\"");
        mesh = std::make_shared<Mesh>();
        mesh->SetVertices(Points3(document["vertices"], "vertices"));
        const size_t count = static_cast<size_t>(mesh->GetVertexCount());
        // Attributes belong to vertices by their position in the list, so a different length is
        // refused: 3 colours for 4 vertices gives "colors: 3 entries for 4 vertices".
        const auto sameCount = [&](size_t size, const char* what) {
            if (size != count) {
                throw Error(std::string(what) + ": " + std::to_string(size) + " entries for " +
                            std::to_string(count) + " vertices");
            }
        };
        if (document.contains("colors")) {
            int dimension = 0;
            std::vector<Color> colors;
            for (const Vector4& v : Points(document["colors"], "colors", 3, 4, dimension)) {
                // With three numbers the alpha is left out and becomes 1. The dimension holds for
                // the whole list, so RGB and RGBA entries cannot be mixed.
                colors.emplace_back(v.x, v.y, v.z, dimension == 4 ? v.w : 1.0f);
            }
            sameCount(colors.size(), "colors");
            mesh->SetColors(std::move(colors));
        }
        for (int channel = 0; channel < Mesh::UV_CHANNELS; ++channel) {
            const std::string key = "uv" + std::to_string(channel);
            if (!document.contains(key)) continue;
            int dimension = 0;
            std::vector<Vector4> uvs = Points(document[key], key, 2, 4, dimension);
            sameCount(uvs.size(), key.c_str());
            // The width found in the file picks the SetUVs overload. An empty list, which passes
            // when there are no vertices, leaves dimension at 0 and takes the last branch.
            if (dimension == 2) {
                std::vector<Vector2> two;
                for (const Vector4& v : uvs) two.emplace_back(v.x, v.y);
                mesh->SetUVs(channel, two);
            } else if (dimension == 3) {
                std::vector<Vector3> three;
                for (const Vector4& v : uvs) three.emplace_back(v);
                mesh->SetUVs(channel, three);
            } else {
                mesh->SetUVs(channel, uvs);
            }
        }
        if (document.contains("triangles") && document.contains("subMeshes")) {
            throw Error("give \"triangles\" or \"subMeshes\", not both");
        }
        try {
            if (document.contains("subMeshes")) {
                const Json& lists = document["subMeshes"];
                if (!lists.is_array() || lists.empty()) throw Error("subMeshes: a list of index lists");
                // The count is set before the loop because SetTriangles is then given sub-mesh
                // numbers up to size - 1. The check above keeps it at 1 or more.
                mesh->SetSubMeshCount(static_cast<int>(lists.size()));
                for (size_t i = 0; i < lists.size(); ++i) {
                    mesh->SetTriangles(Indices(lists[i], "subMeshes[" + std::to_string(i) + "]"),
                                       static_cast<int>(i));
                }
            } else if (document.contains("triangles")) {
                mesh->SetTriangles(Indices(document["triangles"], "triangles"), 0);
            }
        } catch (const Error& e) {
            // Covers errors from Indices and from the mesh itself, for either form, so a bad
            // sub-mesh reads "triangles: subMeshes[1]: indices are whole numbers".
            throw Error(std::string("triangles: ") + e.what());
        }
        if (document.contains("normals")) {
            std::vector<Vector3> normals = Points3(document["normals"], "normals");
            sameCount(normals.size(), "normals");
            mesh->SetNormals(std::move(normals));
        } else {
            // Runs after the triangles are in place, as the normals are worked out from the faces.
            mesh->RecalculateNormals();
        }
        if (document.contains("blendShapes")) {
            const Json& shapes = document["blendShapes"];
            if (!shapes.is_array()) throw Error("blendShapes: a list");
            for (size_t i = 0; i < shapes.size(); ++i) {
                const std::string where = "blendShapes[" + std::to_string(i) + "]";
                const Json& s = shapes[i];
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                    !s.contains("vertices")) {
                    throw Error(where + ": { \"name\": ..., \"vertices\": [...], \"normals\": [...] }");
                }
                std::vector<Vector3> dv = Points3(s["vertices"], where + ".vertices");
                std::vector<Vector3> dn;
                // Normals are optional for a shape: dn stays empty without them and is passed on
                // like that.
                if (s.contains("normals")) dn = Points3(s["normals"], where + ".normals");
                try {
                    // Each entry makes one AddBlendShapeFrame call with a fixed 100, so an entry
                    // cannot describe several frames.
                    mesh->AddBlendShapeFrame(s["name"].get<std::string>(), 100.0f, std::move(dv),
                                             std::move(dn));
                } catch (const Error& e) {
                    throw Error(where + ": " + e.what());
                }
            }
        }
    }
    // Applied last and to both forms, so it replaces the name a primitive got from its builder,
    // such as "Box".
    if (document.contains("name")) {
        if (!document["name"].is_string()) throw Error("name: text");
        mesh->SetName(document["name"].get<std::string>());
    }
    return mesh;
}

}  // namespace engine
