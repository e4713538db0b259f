/*
 * Keeps a texture's pixels in CPU memory and tracks changes to them for the back ends. The uid
 * identifies the texture and the version tells one state of it from the next. Pixel writes leave
 * the version alone until Apply, while loading an image, resizing and changing the sampling modes
 * raise it themselves. The pixel list holds width times height entries, row after row, and the
 * accessors index it on that assumption.
 */
#include "platform/render/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/engine/Error.h"
#include "platform/render/Shader.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "pixels are copied as packed RGBA bytes");

namespace {
constexpr int MAX_SIDE = 16384;

// Has to run before a size is cast to size_t, where a negative value would turn into a huge one.
void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw Error("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is not allowed");
    }
}
}  // namespace

// Four pixels match the default size of 2x2.
Texture2D::Texture2D() : m_pixels(4), m_uid(NextRenderUid()) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : m_format(format), m_mipChain(mipChain), m_uid(NextRenderUid()) {
    CheckSize(width, height);
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
}

// The copy draws its own uid, so a GPU copy keyed by the source's uid is not taken for this one.
// The version is not copied and starts again at 1.
Texture2D::Texture2D(const Texture2D& other)
    : Asset(other),
      m_width(other.m_width),
      m_height(other.m_height),
      m_format(other.m_format),
      m_mipChain(other.m_mipChain),
      m_filter(other.m_filter),
      m_wrap(other.m_wrap),
      m_name(other.m_name),
      m_pixels(other.m_pixels),
      m_uid(NextRenderUid()) {}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    return LoadImage(bytes.data(), bytes.size());
}

bool Texture2D::LoadImage(const std::uint8_t* bytes, std::size_t size) {
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return false;
    int width = 0, height = 0, channels = 0;
    // The final 4 requests four channels whatever the file holds, which lets whole rows be copied
    // onto Color32 pixels.
    stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (!decoded) return false;
    // No member has been written yet, so a refused image leaves the texture as it was; the decoded
    // buffer still has to be released here.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        stbi_image_free(decoded);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Image files store the top row first; keep the bottom row first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 comes from source row 2, row 1 from row 1 and row 2 from row
        // 0.
        const stbi_uc* source = decoded + static_cast<size_t>(height - 1 - y) * rowBytes;
        std::memcpy(&m_pixels[static_cast<size_t>(y) * static_cast<size_t>(width)], source, rowBytes);
    }
    stbi_image_free(decoded);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::MakePlaceholder() {
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    texture->SetName("Placeholder");
    texture->m_pixels.assign(4, Color32(255, 0, 255, 255));
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

void Texture2D::SetFilterMode(FilterMode mode) {
    m_filter = mode;
    ++m_version;
}

void Texture2D::SetWrapMode(TextureWrapMode mode) {
    m_wrap = mode;
    ++m_version;
}

// On a 4x4 texture, GetPixel(9, -1) reads column 3 of row 0, at index 0 * 4 + 3.
Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (const Color32& p : m_pixels) out.emplace_back(p);
    return out;
}

// Unlike GetPixel, coordinates outside are an error here, not clamped. Many writes can share one
// Apply.
void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw Error("SetPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the texture");
    }
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = Color32(color);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != m_pixels.size()) throw Error("SetPixels: the list does not match the texture size");
    for (size_t i = 0; i < colors.size(); ++i) m_pixels[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != m_pixels.size())
        throw Error("SetPixels32: the list does not match the texture size");
    m_pixels = colors;
}

void Texture2D::LoadRawTextureData(const std::uint8_t* rgba, std::size_t size) {
    // The size must match exactly: a 2x2 texture takes 16 bytes.
    if (!rgba || size != m_pixels.size() * 4) {
        throw Error("LoadRawTextureData: expected " + std::to_string(m_pixels.size() * 4) + " bytes");
    }
    std::memcpy(m_pixels.data(), rgba, size);
}

void Texture2D::Reinitialize(int width, int height) {
    CheckSize(width, height);
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
    ++m_version;
}

}  // namespace engine
