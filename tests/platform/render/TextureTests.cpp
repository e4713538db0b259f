/*
 * Checks how textures take in encoded images, both from bytes in memory and from files in the
 * assets folder. One small image is encoded on the fly as PNG or JPEG, and the decoded pixels are
 * compared with its known colours. The image is stored top row first while the texture is read
 * bottom row first, so the expected values have the two rows swapped.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <vector>

#include "platform/engine/Resources.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    // Adds to the end instead of assigning, since the encoder may deliver its output in several
    // pieces.
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A 3x2 image whose top row is red, green, blue and whose bottom row is white, black, grey, in the
// file's own top-down order.
std::vector<std::uint8_t> Image(bool jpeg) {
    const std::uint8_t pixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    std::vector<std::uint8_t> bytes;
    if (jpeg) {
        stbi_write_jpg_to_func(Append, &bytes, 3, 2, 3, pixels, 100);
    } else {
        // The final 9 is the row stride: 3 pixels of 3 bytes. The JPEG writer takes a quality in
        // that place instead.
        stbi_write_png_to_func(Append, &bytes, 3, 2, 3, pixels, 9);
    }
    return bytes;
}
}  // namespace

class TextureTests : public RenderTest {};

TEST_F(TextureTests, PixelsReadBottomRowFirst) {
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        // As the game makes web images: a small texture, then the bytes replace it.
        Texture2D texture(2, 2, TextureFormat::ARGB32, false);
        ASSERT_TRUE(texture.LoadImage(Image(jpeg)));
        ASSERT_EQ(texture.GetWidth(), 3);
        ASSERT_EQ(texture.GetHeight(), 2);
        // JPEG is lossy and needs a wide margin. The PNG margin still has to cover the grey: 128 /
        // 255 is about 0.50196, which is 0.00196 away from the expected 0.5.
        const float tolerance = jpeg ? 0.2f : 0.002f;
        const std::vector<Color> pixels = texture.GetPixels();
        ASSERT_EQ(pixels.size(), 6u);
        const Color expected[6] = {Color::white, Color::black, Color(0.5f, 0.5f, 0.5f),
                                   Color::red,   Color::green, Color::blue};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(pixels[i].r, expected[i].r, tolerance) << i;
            EXPECT_NEAR(pixels[i].g, expected[i].g, tolerance) << i;
            EXPECT_NEAR(pixels[i].b, expected[i].b, tolerance) << i;
        }
        EXPECT_NEAR(texture.GetPixel(0, 1).r, 1.0f, tolerance);  // top left: red
    }
}

TEST_F(TextureTests, BytesThatAreNotAnImageLeaveTheTexture) {
    // The texture gets a marked pixel first, so a failed load that cleared or resized it would
    // show.
    Texture2D texture(2, 2, TextureFormat::ARGB32, false);
    texture.SetPixel(1, 1, Color::green);
    EXPECT_FALSE(texture.LoadImage(std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(texture.LoadImage(std::vector<std::uint8_t>{}));
    EXPECT_EQ(texture.GetWidth(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::green);
}

TEST_F(TextureTests, TextureFilesLoadByPath) {
    const auto png = Image(false);
    WriteAsset("Resources/Levels/Level1.png", std::string(png.begin(), png.end()));
    // The load path leaves out both the Resources folder and the file extension.
    auto texture = Resources::Load<Texture2D>("Levels/Level1");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "Level1");
    EXPECT_EQ(texture->GetPixel(2, 0), Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    // A second load while the first result is still held gives the same object, not a second
    // decode.
    EXPECT_EQ(Resources::Load<Texture2D>("Levels/Level1").get(), texture.get());
}
