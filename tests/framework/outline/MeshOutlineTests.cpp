/*
 * Runs the outline component on generated boxes in a small test world and reads its work back from
 * three places: a UV channel of the mesh, the mask and fill property blocks, and the draws
 * recorded for the last frame. The fixture first registers types, writes a shader with its
 * materials and sets up a tagged camera, so a test body only has to build an outlined object.
 * Results are read after a Step, because they are expected once a frame has run with the current
 * settings. Meshes are held by shared pointer, so a test can look at, or overwrite, the same mesh
 * the outline prepared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/outline/MeshOutline.h"
#include "framework/outline/OutlineTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::MeshOutline;

class MeshOutlineTest : public TestWorld {
protected:
    MeshOutlineTest() {
        engine::RegisterRenderTypes();
        BNGameplay::RegisterOutlineTypes();
        // The mode test reads these properties back by name. The width default of 2 differs from
        // the 3 that test sets, so a 3 in the block cannot have come from the shader.
        WriteAsset("Resources/Shaders/Outline.shader",
                   "#property _OutlineColor color 1 1 1 1\n#property _OutlineWidth float 2\n"
                   "#property _ZTest float 8\n#vertex\nvoid main() {}\n#fragment\nvoid main() {}\n");
        // Mask, fill and body all use one shader, so only the material names tell their draws
        // apart. OutlineDraws filters on exactly these names, and renaming an asset here would
        // leave its list empty.
        WriteAsset("Resources/Materials/OutlineMask.material.json", R"({"shader": "Shaders/Outline"})");
        WriteAsset("Resources/Materials/OutlineFill.material.json", R"({"shader": "Shaders/Outline"})");
        WriteAsset("Resources/Materials/Body.material.json", R"({"shader": "Shaders/Outline"})");
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }

    // An object drawing `mesh`, with an outline that starts as `enabled`.
    MeshOutline* MakeOutlined(const std::shared_ptr<engine::Mesh>& mesh, bool enabled = true) {
        // The filter and renderer are in place before the outline is added. SetEnabled runs before
        // any Step, so an outline made with false reaches its first frame already switched off.
        engine::GameObject* object = engine::GameObject::Create("Outlined");
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::Resources::Load<engine::Material>("Materials/Body"));
        auto* outline = object->AddComponent<MeshOutline>();
        outline->SetEnabled(enabled);
        return outline;
    }

    // The outline draws of the last frame, by material name in order.
    std::vector<std::string> OutlineDraws() {
        std::vector<std::string> names;
        // Covers one frame only: after Step(2) the list holds the second frame's draws, not the
        // sum of both.
        for (const auto& draw : World().Service<engine::RenderSystem>().Recording()->LastFrame().draws) {
            if (draw.materialName == "OutlineFill" || draw.materialName == "OutlineMask")
                names.push_back(draw.materialName);
        }
        return names;
    }

    static float Value(const engine::MaterialPropertyBlock& block, const char* name) {
        return block.GetFloat(engine::Shader::PropertyToID(name));
    }
};

TEST_F(MeshOutlineTest, ASharedMeshIsPreparedOnceWithNormalsSmoothedPerCorner) {
    std::shared_ptr<engine::Mesh> box = engine::MeshPrimitives::Box();
    MakeOutlined(box);
    Step();
    std::vector<engine::Vector3> smoothed;
    box->GetUVs(MeshOutline::SMOOTH_NORMALS_UV, smoothed);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(smoothed.size(), box->GetVertices().size());
    // A box corner is three vertices of three faces: each gets the corner's diagonal.
    const engine::Vector3 corner = box->GetVertices()[0];
    // For a cube centred on the origin, a corner's position points the same way as the sum of its
    // three face normals: (1, 1, 1) normalised is about 0.577 on each axis.
    const engine::Vector3 diagonal = corner.Normalized();
    for (size_t i = 0; i < smoothed.size(); ++i) {
        if (box->GetVertices()[i] == corner) {
            EXPECT_NEAR((smoothed[i] - diagonal).Magnitude(), 0.0f, 1e-5f);
        }
    }
    // Vertices alone keep their normal.
    const std::vector<engine::Vector3> alone =
        MeshOutline::SmoothNormals(std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}},
                                   std::vector<engine::Vector3>{{0, 0, 1}, {0, 1, 0}});
    EXPECT_EQ(alone, (std::vector<engine::Vector3>{{0, 0, 1}, {0, 1, 0}}));

    // A second outline on the same mesh leaves the prepared set alone.
    box->SetUVs(MeshOutline::SMOOTH_NORMALS_UV, std::vector<engine::Vector3>(smoothed.size()));
    MakeOutlined(box);
    Step();
    std::vector<engine::Vector3> after;
    box->GetUVs(MeshOutline::SMOOTH_NORMALS_UV, after);
    EXPECT_EQ(after, std::vector<engine::Vector3>(smoothed.size()));
}

TEST_F(MeshOutlineTest, EachFrameDrawsEverySubMeshWithTheFillAndWithTheMask) {
    std::shared_ptr<engine::Mesh> mesh = engine::MeshPrimitives::Box();
    // Taken before the sub-mesh count changes, then given to the second sub-mesh too, so both have
    // triangles to draw.
    const std::vector<int> triangles = mesh->GetTriangles(0);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(triangles, 1);
    MakeOutlined(mesh);
    Step(2);
    // The frame draws by queue, so only the counts are the outline's own.
    std::vector<std::string> draws = OutlineDraws();
    // Two sub-meshes with one fill draw each make 2; the mask adds another 2, which gives the 4
    // checked after the next Step.
    EXPECT_EQ(std::count(draws.begin(), draws.end(), "OutlineFill"), 2);
    EXPECT_EQ(std::count(draws.begin(), draws.end(), "OutlineMask"), 2);
    Step();
    EXPECT_EQ(OutlineDraws().size(), 4u);  // again every frame
}

TEST_F(MeshOutlineTest, EachModeSetsTheDepthTestsAndWidthOfItsTable) {
    struct Case {
        MeshOutline::Mode mode;
        float mask;
        float fill;
        float width;
    };
    // One outline goes through all the rows, so each row also checks that switching away from the
    // previous mode leaves no old values behind.
    MeshOutline* outline = MakeOutlined(engine::MeshPrimitives::Box());
    // Set once for the whole table. SilhouetteOnly still expects 0, so the width in the fill block
    // depends on the mode as well as on this setting.
    outline->SetOutlineWidth(3.0f);
    for (const Case& c :
         {Case{MeshOutline::Mode::OutlineAll, 8, 8, 3}, Case{MeshOutline::Mode::OutlineVisible, 8, 4, 3},
          Case{MeshOutline::Mode::OutlineHidden, 8, 5, 3},
          Case{MeshOutline::Mode::OutlineAndSilhouette, 4, 8, 3},
          Case{MeshOutline::Mode::SilhouetteOnly, 4, 5, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        outline->SetOutlineMode(c.mode);
        Step();
        EXPECT_EQ(Value(outline->GetMaskProperties(), MeshOutline::Z_TEST), c.mask);
        EXPECT_EQ(Value(outline->GetFillProperties(), MeshOutline::Z_TEST), c.fill);
        EXPECT_EQ(Value(outline->GetFillProperties(), MeshOutline::OUTLINE_WIDTH), c.width);
    }
    // The mode is still SilhouetteOnly from the last row; the colour is expected in the fill block
    // even though the width there is 0.
    outline->SetOutlineColor({1, 0, 0, 1});
    Step();
    EXPECT_EQ(outline->GetFillProperties().GetColor(engine::Shader::PropertyToID(MeshOutline::OUTLINE_COLOR)),
              engine::Color(1, 0, 0, 1));
}

TEST_F(MeshOutlineTest, AnOutlineSwitchedOffBeforeItsFirstFrameDrawsAndPreparesNothing) {
    std::shared_ptr<engine::Mesh> box = engine::MeshPrimitives::Box();
    MeshOutline* outline = MakeOutlined(box, false);
    Step(2);
    EXPECT_FALSE(outline->IsInitialised());
    EXPECT_TRUE(OutlineDraws().empty());
    // A dimension of 0 means the channel holds nothing, so the shared mesh was left as it was
    // built.
    EXPECT_EQ(box->GetUVDimension(MeshOutline::SMOOTH_NORMALS_UV), 0);
}

}  // namespace
