#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"

namespace engine {

// How a texture was asked for; pixels are always kept as 8-bit RGBA.
enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A 2D texture with its pixels on the CPU, rows from the bottom up (pixel (0, 0) is the bottom
// left, as texture coordinates are). Loads PNG and JPEG; a back end uploads it when first drawn
// and again after Apply.
class Texture2D : public Asset {
public:
    // A texture of the given size with every pixel transparent black (2x2 by default).
    Texture2D();
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    // Replaces size and pixels with the decoded PNG or JPEG; false (texture unchanged) when the
    // bytes are not an image.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    bool LoadImage(const std::uint8_t* bytes, std::size_t size);
    // A 2x2 magenta texture: the visible stand-in for an image that would not decode.
    static std::shared_ptr<Texture2D> MakePlaceholder();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    TextureFormat GetFormat() const { return m_format; }
    bool HasMipmaps() const { return m_mipChain; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    FilterMode GetFilterMode() const { return m_filter; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode GetWrapMode() const { return m_wrap; }
    void SetWrapMode(TextureWrapMode mode);

    // Pixel reads of the first mip level; coordinates are clamped into the texture.
    Color GetPixel(int x, int y) const;
    // Every pixel, bottom row first, left to right.
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }

    // Writes (visible after Apply). Sizes must match the texture; throws engine::Error otherwise.
    void SetPixel(int x, int y, Color color);
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    // Tightly packed RGBA bytes, bottom row first.
    void LoadRawTextureData(const std::uint8_t* rgba, std::size_t size);
    // A new size; the pixels become transparent black.
    void Reinitialize(int width, int height);
    // Marks the pixels changed so that back ends upload them again.
    void Apply() { ++m_version; }

    std::uint64_t Uid() const { return m_uid; }
    std::uint64_t Version() const { return m_version; }

private:
    int m_width = 2;
    int m_height = 2;
    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_mipChain = false;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrapMode m_wrap = TextureWrapMode::Repeat;
    std::string m_name;
    std::vector<Color32> m_pixels;
    std::uint64_t m_uid;
    std::uint64_t m_version = 1;
};

}  // namespace engine
