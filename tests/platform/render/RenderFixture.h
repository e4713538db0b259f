/*
 * Gives render tests a world that draws into a recorder, so that a test can inspect the last frame
 * as data. Construction registers the render types; after that a test places cameras and reads
 * back what the recording back end kept. Two further helpers supply image files, one by encoding
 * pixels in memory and one by copying a shipped asset into the test's own folder.
 */
#pragma once
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "tests/support/TestWorld.h"

// A world with the render types registered, drawing through the recording back end.
class RenderTest : public TestWorld {
protected:
    RenderTest() { engine::RegisterRenderTypes(); }

    engine::RenderSystem& Render() { return World().Service<engine::RenderSystem>(); }
    // Needs a render system that runs on the recording back end, because the pointer is
    // dereferenced as it comes.
    engine::RecordingRenderer& Recording() { return *Render().Recording(); }
    const engine::RecordingRenderer::Frame& LastFrame() { return Recording().LastFrame(); }

    engine::Camera* MakeCamera(engine::Vector3 position, engine::Vector3 euler = {},
                               const std::string& tag = "MainCamera") {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->SetTag(tag);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }

    // A PNG file of `rgb` pixels (top row first, as image files hold them).
    static std::string Png(int width, int height, const std::vector<std::uint8_t>& rgb) {
        std::string out;
        // The last argument is the row stride. At width * 3 bytes the rows have no padding, so
        // `rgb` must hold width * height * 3 bytes.
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                static_cast<std::string*>(context)->append(static_cast<char*>(data),
                                                           static_cast<size_t>(size));
            },
            &out, width, height, 3, rgb.data(), width * 3);
        return out;
    }

    // Copies a file of the shipped assets into this test's assets folder.
    void CopyShippedAsset(const std::string& relativePath) {
        const char* env = std::getenv("RH_ASSETS");
        // A variable that is set but empty counts as unset and selects the built-in folder.
        const std::string root = env && *env ? env : RH_SHIPPED_ASSETS;
        std::ifstream in(root + "/" + relativePath, std::ios::binary);
        // A fatal assertion returns from this helper only; the calling test runs on after it.
        ASSERT_TRUE(in) << relativePath;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(relativePath, text.str());
    }
};
