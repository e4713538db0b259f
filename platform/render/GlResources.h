#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/Bounds.h"
#include "platform/render/GlFunctions.h"

namespace engine {

class Mesh;
class Texture2D;

// The GPU copies of meshes and textures, made on first use, refreshed when their version changes,
// and dropped when unused for a while (the CPU objects may be gone by then).
class GlResources {
public:
    struct SubMesh {
        GLsizei count = 0;
        size_t offset = 0;  // bytes into the index buffer
        bool valid = true;
    };
    struct MeshEntry {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        std::vector<SubMesh> subMeshes;
        Vector3 center;
        float radius = 0.0f;
    };

    explicit GlResources(const GlFunctions& gl) : m_gl(gl) {}
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // Uploads when needed; null when the mesh has nothing to draw.
    const MeshEntry* Mesh(const engine::Mesh& mesh, std::uint64_t frame);
    // The texture object; 0 never (a white texture stands in for a null one).
    GLuint Texture(const Texture2D* texture, std::uint64_t frame);
    // 1x1 textures of a colour (the defaults of texture properties).
    GLuint SolidTexture(Vector4 color);
    void DropUnused(std::uint64_t frame, std::uint64_t keepFrames);

private:
    struct TextureEntry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    void Upload(MeshEntry& entry, const engine::Mesh& mesh);

    const GlFunctions& m_gl;
    std::unordered_map<std::uint64_t, MeshEntry> m_meshes;
    std::unordered_map<std::uint64_t, TextureEntry> m_textures;
    std::unordered_map<std::uint32_t, GLuint> m_solid;
    std::vector<float> m_staging;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace engine
