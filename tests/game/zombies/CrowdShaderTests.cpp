/*
 * Draws the crowd through OpenGL into a small window and counts bright pixels, where the other
 * crowd tests only inspect recorded draws. One window serves the whole suite, while each test gets
 * its own renderer and its own copies of the asset files. Without a context the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/GameVocabularyTypes.h"
#include "game/data/ZombieCurrencyData.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/GlRenderer.h"
#include "tests/game/zombies/CrowdFixture.h"

namespace {

// Side of the square window in pixels; the coverage check at the end scales with it.
constexpr int SIZE = 96;

// The shipped zombie types drawn by a real GL context (Mesa, offscreen): the assets load, the crowd
// shader compiles, and the crowd stands in the picture.
class CrowdShaderTest : public CrowdTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        s_window = engine::Window::Open(true, SIZE, SIZE, error).release();
        // The message is kept so that SetUp can give it as the reason for skipping.
        if (!s_window) s_error = error;
    }
    // The window and its context stay until the process ends (Mesa keeps allocations after a
    // context goes, which the leak checker would report from an unloaded driver).

    void SetUp() override {
        // Skipping here leaves out the test body, but TearDown still runs, which is why it checks
        // the window again.
        if (!s_window) GTEST_SKIP() << "no OpenGL context: " << s_error;
        RegisterGameVocabularyTypes();
        std::string error;
        auto renderer = engine::GlRenderer::Create(&engine::Window::GetProcAddress, error);
        ASSERT_NE(renderer, nullptr) << error;
        // The plain pointer is taken before ownership moves to the render system. It is good only
        // until TearDown replaces the renderer.
        m_gl = renderer.get();
        World().Service<engine::RenderSystem>().SetRenderer(std::move(renderer));
        engine::Screen::SetSize(SIZE, SIZE);
        for (const char* path :
             {"Shaders/ZombieCrowd.shader", "Render/Shaders/Lit.shader", "Render/Shaders/OutlineFill.shader",
              "Render/Meshes/Zombie.mesh.json", "Materials/ZombieOutline.material.json"})
            CopyShipped(path);
        for (const char* colour : {"Red", "Green", "Blue"}) {
            CopyShipped(std::string("Zombies/Zombie") + colour + ".asset.json");
            CopyShipped(std::string("Zombies/Head") + colour + "Currency.asset.json");
            CopyShipped(std::string("Materials/ZombieCrowd") + colour + ".material.json");
            CopyShipped(std::string("Materials/Head") + colour + ".material.json");
        }
    }
    void TearDown() override {
        // The renderer is dropped while the context it draws with still exists.
        if (s_window) World().Service<engine::RenderSystem>().SetRenderer(nullptr);
    }

    // A file of the shipped assets/Resources into this test's assets folder.
    void CopyShipped(const std::string& path) { CopyShippedFile("Resources/" + path); }
    // Needs RH_ASSETS to name the shipped assets folder. A failed assertion returns from this
    // helper only, so the caller carries on and fails later, when the asset is loaded.
    void CopyShippedFile(const std::string& path) {
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_TRUE(root && *root);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }

    engine::GlRenderer* m_gl = nullptr;
    inline static engine::Window* s_window = nullptr;
    inline static std::string s_error;
};

TEST_F(CrowdShaderTest, TheShippedZombieTypesLoadAndTheirCrowdIsDrawn) {
    // The made-up types give way to the shipped ones before BuildStage passes the list to the
    // area.
    m_types.clear();
    for (const char* colour : {"Red", "Green", "Blue"}) {
        auto type = engine::Resources::Load<ZombieData>(std::string("Zombies/Zombie") + colour);
        ASSERT_NE(type, nullptr) << colour;
        ASSERT_NE(type->zombieCurrencyData, nullptr);
        // A placeholder here would mean that the real crowd shader was not loaded.
        EXPECT_FALSE(type->material->GetShader()->IsPlaceholder()) << colour;
        m_types.push_back(type);
    }
    EXPECT_NE(m_types[0]->zombieCurrencyData->id, m_types[1]->zombieCurrencyData->id);
    CopyShippedFile("Physics/layers.json");
    const auto layers = engine::PhysicsLayers::Load(AssetsDir());
    ASSERT_TRUE(layers);
    // The names are defined before the prefab is loaded, and its layer is checked right after
    // that.
    layers->DefineNames();  // as the app names them at start
    CopyShipped("Prefabs/Zombies/Zombie.prefab.json");
    m_template = engine::Resources::Load<Zombie>("Prefabs/Zombies/Zombie");
    ASSERT_NE(m_template, nullptr);
    EXPECT_EQ(m_template->GetGameObject()->GetLayer(), 10);  // "Enemy"
    EXPECT_TRUE(m_template->GetGameObject()->CompareTag("Zombie"));

    auto* camera = World().FindObjectOfType<engine::Camera>();
    // The camera stands 15 below the arena's centre and 22 in front of it. The angle up to the
    // centre is about 34 degrees, so a tilt of 35 puts the crowd in the middle of the view.
    camera->GetTransform()->SetPosition({5.0f, -12.0f, -22.0f});
    camera->GetTransform()->SetEulerAngles({-35.0f, 0.0f, 0.0f});
    // On a black background the bright pixels must come from what is drawn.
    camera->SetBackgroundColor({0, 0, 0, 1});
    // Three pixels across 24 units give each type a strip 8 wide.
    SetLevelTexture(3, 1, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    Stage stage = BuildStage();
    Activate(stage);
    // The player position is set after activation, so one more step is needed to draw with it.
    stage.controller->UpdatePlayerPosInAreas({5.0f, -6.0f, 0.0f});
    Step();
    ASSERT_GT(ZombieCount(stage.area), 30);
    EXPECT_FALSE(LogContains(engine::LogLevel::Error, "does not compile"));

    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(m_gl->ReadPixels(rgba, width, height));
    int lit = 0;
    // The three channels can add up to 765, so more than 60 leaves out only nearly black pixels.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 60) ++lit;
    // 96 * 96 / 50 is 184 pixels, about two percent of the picture.
    EXPECT_GT(lit, SIZE * SIZE / 50) << "the crowd covers part of the picture";
}

}  // namespace
