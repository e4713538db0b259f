#include "platform/render/RenderLoaders.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/engine/FieldTraitsMath.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFile.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace engine {

namespace {
using Bytes = std::vector<uint8_t>;

// "…/Resources/Render/Ground.material.json" → "Ground".
std::string Stem(const std::string& file) {
    // Only '/' separates folders here. The name is cut at its first dot, so compound extensions go
    // as a whole, and "Rock.v2.png" also becomes "Rock".
    const size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string_view Text(const Bytes& bytes) {
    // The view borrows the bytes without copying, so it must not outlive them.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Placeholder(const std::string& file, const std::string& why) {
    Log::Error(file + ": " + why + "; a magenta placeholder stands in");
}

std::shared_ptr<Texture2D> DecodeTexture(const std::string& file, const Bytes& bytes) {
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, true);
    if (!texture->LoadImage(bytes)) {
        Placeholder(file, "not a PNG or JPEG image");
        texture = Texture2D::MakePlaceholder();
    }
    // Named after the possible swap, so a placeholder carries the file's name too.
    texture->SetName(Stem(file));
    return texture;
}

std::shared_ptr<Asset> LoadTexture(const std::string& file, const Bytes& bytes) {
    return DecodeTexture(file, bytes);
}

std::shared_ptr<Asset> LoadSpriteImage(const std::string& file, const Bytes& bytes) {
    auto texture = DecodeTexture(file, bytes);
    // With clamping, filtering at the sprite's border does not blend in pixels from the opposite
    // edge. The rect is then taken from the decoded texture, so it also fits when that is a
    // placeholder.
    texture->SetWrapMode(TextureWrapMode::Clamp);
    auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->GetWidth()),
                                               static_cast<float>(texture->GetHeight())));
    sprite->SetName(Stem(file));
    return sprite;
}

std::shared_ptr<Asset> PlaceholderSprite(const std::string& file) {
    auto sprite = Sprite::Create(Texture2D::MakePlaceholder(), Rect(0, 0, 2, 2));
    sprite->SetName(Stem(file));
    return sprite;
}

std::shared_ptr<Asset> LoadSpriteFile(const std::string& file, const Bytes& bytes) {
    nlohmann::json j;
    // Covers parsing and the required "texture" member. Errors here end in a placeholder sprite,
    // and the checks make the string read after the block valid.
    try {
        j = nlohmann::json::parse(Text(bytes));
        if (!j.is_object() || !j.contains("texture") || !j["texture"].is_string()) {
            throw Error("a sprite file is { \"texture\": \"<path>\", ... }");
        }
    } catch (const std::exception& e) {
        Placeholder(file, e.what());
        return PlaceholderSprite(file);
    }
    const std::string path = j["texture"].get<std::string>();
    auto texture = Resources::Load<Texture2D>(path);
    // Thrown between the two try blocks on purpose of control flow: neither catches it, so a
    // missing texture fails the load, whereas malformed JSON gives a placeholder.
    if (!texture) throw Error("no texture at '" + path + "'");
    try {
        ReadContext context;
        // These values hold for members the file leaves out: the whole texture, a centred pivot
        // and 100 pixels per unit.
        Rect rect(0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
        Vector2 pivot(0.5f, 0.5f);
        Vector4 border;
        float pixelsPerUnit = 100.0f;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "texture") continue;
            if (it.key() == "rect") {
                Vector4 r;
                FieldTraits<Vector4>::Read(r, *it, context);
                // The four numbers are x, y, width and height: 8, 0, 16, 16 starts at x = 8 and is
                // 16 wide.
                rect = Rect(r.x, r.y, r.z, r.w);
            } else if (it.key() == "pivot") {
                FieldTraits<Vector2>::Read(pivot, *it, context);
            } else if (it.key() == "border") {
                FieldTraits<Vector4>::Read(border, *it, context);
            } else if (it.key() == "pixelsPerUnit") {
                FieldTraits<float>::Read(pixelsPerUnit, *it, context);
            } else {
                // Caught below, so one misspelt member turns the whole sprite into a placeholder
                // instead of being skipped.
                throw Error("unknown member \"" + it.key() + "\"");
            }
        }
        auto sprite = Sprite::Create(texture, rect, pivot, pixelsPerUnit, border);
        sprite->SetName(Stem(file));
        return sprite;
    } catch (const std::exception& e) {
        Placeholder(file, e.what());
        return PlaceholderSprite(file);
    }
}

std::shared_ptr<Asset> LoadShader(const std::string& file, const Bytes& bytes) {
    try {
        // The shader is named by the file stem whether its source is accepted or the placeholder
        // takes over.
        return Shader::FromSource(Stem(file), Text(bytes));
    } catch (const std::exception& e) {
        Placeholder(file, e.what());
        return Shader::MakePlaceholder(Stem(file));
    }
}

std::shared_ptr<Asset> LoadMesh(const std::string& file, const Bytes& bytes) {
    try {
        auto mesh = ReadMeshFile(Text(bytes));
        // A name given inside the mesh file wins; the stem fills in when there is none.
        if (mesh->GetName().empty()) mesh->SetName(Stem(file));
        return mesh;
    } catch (const std::exception& e) {
        Placeholder(file, e.what());
        // A box takes the place of unreadable geometry, under the name the file would have given.
        auto mesh = MeshPrimitives::Box();
        mesh->SetName(Stem(file));
        return mesh;
    }
}

std::shared_ptr<Asset> LoadMaterial(const std::string& file, const Bytes& bytes) {
    try {
        // The stem is passed along with the text here, so the reader handles naming; the fallback
        // material below has to set its name itself.
        return ReadMaterialFile(Text(bytes), Stem(file));
    } catch (const MissingReference&) {
        throw;  // the load fails, naming what is missing
    } catch (const std::exception& e) {
        Placeholder(file, e.what());
        auto material = std::make_shared<Material>(Shader::Placeholder());
        material->SetName(Stem(file));
        return material;
    }
}
}  // namespace

void RegisterRenderLoaders() {
    // Longer extensions first: "X.sprite.png" is a sprite, "X.png" a texture.
    ResourceCache::RegisterLoader(".sprite.png", LoadSpriteImage);
    // No plain ".json" is registered, so the three JSON kinds do not overlap and their relative
    // order is free, unlike the ".png" pair.
    ResourceCache::RegisterLoader(".sprite.json", LoadSpriteFile);
    ResourceCache::RegisterLoader(".png", LoadTexture);
    ResourceCache::RegisterLoader(".jpg", LoadTexture);
    ResourceCache::RegisterLoader(".jpeg", LoadTexture);
    ResourceCache::RegisterLoader(".shader", LoadShader);
    ResourceCache::RegisterLoader(".mesh.json", LoadMesh);
    ResourceCache::RegisterLoader(".material.json", LoadMaterial);
}

}  // namespace engine
