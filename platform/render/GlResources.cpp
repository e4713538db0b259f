/*
 * Keeps GL vertex arrays, buffers and textures in maps keyed by the CPU object's Uid, so a caller
 * may ask for the same mesh or texture repeatedly and pay for an upload only when its Version
 * differs from the stored one. A request also stamps the entry with the caller's frame number,
 * which DropUnused compares to free entries that have gone quiet. Solid colours live in a separate
 * map keyed by packed colour and stay until the destructor. The GL context must be current for
 * this work.
 */
#include "platform/render/GlResources.h"

#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/math/Color32.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace engine {

// Frees the GL objects through m_gl, which is a reference, so the function table must outlive this
// object.
GlResources::~GlResources() {
    for (auto& [uid, e] : m_meshes) {
        m_gl.DeleteVertexArrays(1, &e.vao);
        m_gl.DeleteBuffers(1, &e.vbo);
        m_gl.DeleteBuffers(1, &e.ibo);
    }
    for (auto& [uid, e] : m_textures) m_gl.DeleteTextures(1, &e.id);
    for (auto& [key, id] : m_solid) m_gl.DeleteTextures(1, &id);
}

const GlResources::MeshEntry* GlResources::Mesh(const engine::Mesh& mesh, std::uint64_t frame) {
    // Returns before the map lookup, so an empty mesh makes no entry and Upload can rely on vertex
    // 0 existing.
    if (mesh.GetVertexCount() == 0) return nullptr;
    // Creates a zeroed entry on first use; vao 0 then marks that the GL names are still to be
    // generated. The pointer returned below survives later insertions, but not the erase in
    // DropUnused.
    MeshEntry& entry = m_meshes[mesh.Uid()];
    entry.lastUsed = frame;
    if (entry.vao == 0) {
        m_gl.GenVertexArrays(1, &entry.vao);
        m_gl.GenBuffers(1, &entry.vbo);
        m_gl.GenBuffers(1, &entry.ibo);
    }
    if (entry.version != mesh.Version()) {
        Upload(entry, mesh);
        entry.version = mesh.Version();
    }
    return &entry;
}

void GlResources::Upload(MeshEntry& entry, const engine::Mesh& mesh) {
    const size_t count = static_cast<size_t>(mesh.GetVertexCount());
    m_staging.clear();
    struct Section {
        GLuint location;
        GLint components;
        size_t offset;
    };
    std::vector<Section> sections;
    // Appends one attribute as its own block instead of interleaving: with 4 vertices, positions
    // take 12 floats, so a normal block after them starts at byte 48.
    const auto add = [&](GLuint location, GLint components, const float* data, size_t stride) {
        sections.push_back({location, components, m_staging.size() * sizeof(float)});
        for (size_t i = 0; i < count; ++i) {
            m_staging.insert(m_staging.end(), data + i * stride,
                             data + i * stride + static_cast<size_t>(components));
        }
    };
    add(ATTRIBUTE_POSITION, 3, &mesh.GetVertices()[0].x, 3);
    // An optional attribute goes in only when it has exactly one value per vertex; otherwise its
    // array stays disabled.
    if (mesh.GetNormals().size() == count) add(ATTRIBUTE_NORMAL, 3, &mesh.GetNormals()[0].x, 3);
    if (mesh.GetColors().size() == count) add(ATTRIBUTE_COLOR, 4, &mesh.GetColors()[0].r, 4);
    for (int channel = 0; channel < engine::Mesh::UV_CHANNELS; ++channel) {
        const auto& uv = mesh.GetUVData(channel);
        if (uv.size() == count) add(ATTRIBUTE_UV0 + static_cast<GLuint>(channel), 4, &uv[0].x, 4);
    }
    m_indices.clear();
    entry.subMeshes.assign(static_cast<size_t>(mesh.GetSubMeshCount()), SubMesh());
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
        SubMesh& sub = entry.subMeshes[static_cast<size_t>(s)];
        sub.offset = m_indices.size() * sizeof(std::uint32_t);
        for (int index : mesh.GetTriangles(s)) {
            // A bad index marks the sub-mesh invalid but is still stored, so count and offset stay
            // in step with the data. After a first sub-mesh of 6 indices, the second starts at
            // byte 24.
            if (index < 0 || static_cast<size_t>(index) >= count) sub.valid = false;
            m_indices.push_back(static_cast<std::uint32_t>(index));
        }
        sub.count = static_cast<GLsizei>(mesh.GetTriangles(s).size());
        if (!sub.valid) {
            Log::Error("mesh '" + mesh.GetName() + "' sub-mesh " + std::to_string(s) +
                       " names vertices it does not have; it is not drawn");
        }
    }
    // The culling sphere.
    const Bounds& b = mesh.GetBounds();
    entry.center = b.center;
    // Extents of (3, 4, 0) give a radius of 5, which reaches the corners of the box.
    entry.radius = b.extents.Magnitude();

    m_gl.BindVertexArray(entry.vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_staging.size() * sizeof(float)),
                    m_staging.data(), GL_STATIC_DRAW);
    // The vertex array remembers what an earlier upload enabled, so attributes the mesh has since
    // lost must be switched off. Locations from ATTRIBUTE_MODEL up are left alone.
    for (GLuint location = 0; location < ATTRIBUTE_MODEL; ++location) m_gl.DisableVertexAttribArray(location);
    for (const Section& s : sections) {
        m_gl.EnableVertexAttribArray(s.location);
        // Captures the buffer bound to GL_ARRAY_BUFFER at this moment; stride 0 means tightly
        // packed, which matches the blocks built above.
        m_gl.VertexAttribPointer(s.location, s.components, GL_FLOAT, GL_FALSE, 0,
                                 reinterpret_cast<const void*>(s.offset));
    }
    // The element buffer binding is part of the vertex array's state, so it must be made before
    // the array is unbound.
    m_gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
    m_gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)), m_indices.data(),
                    GL_STATIC_DRAW);
    m_gl.BindVertexArray(0);
}

GLuint GlResources::Texture(const Texture2D* texture, std::uint64_t frame) {
    if (!texture) return SolidTexture(Vector4(1, 1, 1, 1));
    TextureEntry& entry = m_textures[texture->Uid()];
    entry.lastUsed = frame;
    if (entry.id != 0 && entry.version == texture->Version()) return entry.id;
    // A changed texture keeps its GL name and has its storage respecified, so only the first use
    // generates one. An upload leaves the texture bound on unit 0.
    if (entry.id == 0) m_gl.GenTextures(1, &entry.id);
    entry.version = texture->Version();
    m_gl.ActiveTexture(GL_TEXTURE0);
    m_gl.BindTexture(GL_TEXTURE_2D, entry.id);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->GetWidth(), texture->GetHeight(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, texture->GetPixels32().data());
    const bool mips = texture->HasMipmaps() && texture->GetFilterMode() != FilterMode::Point;
    if (mips) m_gl.GenerateMipmap(GL_TEXTURE_2D);
    const GLint magnify = texture->GetFilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmapping filter is chosen only when the levels were generated; without them the texture
    // would be incomplete and could not be sampled properly.
    const GLint minify = mips ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    const GLint wrap = texture->GetWrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry.id;
}

GLuint GlResources::SolidTexture(Vector4 color) {
    const Color32 c(Color(color.x, color.y, color.z, color.w));
    // Packs red into the lowest byte: bytes 255, 0, 0, 255 give 0xFF0000FF. Colours that convert
    // to the same four bytes share one texture.
    const std::uint32_t key = static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
                              static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
    const auto it = m_solid.find(key);
    if (it != m_solid.end()) return it->second;
    GLuint id = 0;
    m_gl.GenTextures(1, &id);
    m_gl.ActiveTexture(GL_TEXTURE0);
    m_gl.BindTexture(GL_TEXTURE_2D, id);
    const std::uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL's default minifying filter expects mipmaps, which this single-level texture lacks, so it
    // has to be set.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    m_solid.emplace(key, id);
    return id;
}

void GlResources::DropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // The subtraction is unsigned, so `frame` must not be below a stored stamp. With
        // keepFrames 60, an entry last used in frame 40 survives frame 100 and goes in frame 101.
        if (frame - it->second.lastUsed > keepFrames) {
            m_gl.DeleteVertexArrays(1, &it->second.vao);
            m_gl.DeleteBuffers(1, &it->second.vbo);
            m_gl.DeleteBuffers(1, &it->second.ibo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            m_gl.DeleteTextures(1, &it->second.id);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
