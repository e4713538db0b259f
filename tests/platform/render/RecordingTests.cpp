/*
 * Runs scenes against a renderer that records draw calls, so that tests can inspect the meshes,
 * materials, properties and instance counts of a frame without reading pixels. Components submit
 * draws while Step() runs, and direct Graphics calls queue them beforehand; either way LastFrame()
 * shows the result, and the tests ask for it again after each Step(). CrowdDrawer serves the large
 * instancing test, with DataOf() reading back the per-instance array it sent. The other tests
 * cover call limits, property blocks, material copies, shader defaults and the quads made for
 * lines, sprites and text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WorldText.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

namespace {
// Draws a crowd the way the game's zombie areas do: batches of up to 1022 instances, each with its
// own property block holding the batch's "_Data" array, one instanced call per batch each frame.
class CrowdDrawer : public Behaviour {
public:
    // Instance k goes to batch k / 1022, slot k % 1022, and stands in a grid 50 wide. A count of
    // 2500 gives 2500 / 1022 + 1 = 3 batches; an exact multiple such as 1022 gets one extra, empty
    // batch. Calling it again starts over with new batches.
    void Setup(int count) {
        m_mesh = MeshPrimitives::Box();
        m_material = std::make_shared<Material>(Shader::Placeholder());
        m_material->SetName("Crowd");
        m_batches.assign(static_cast<size_t>(count / Graphics::MAX_INSTANCES + 1), {});
        std::vector<std::vector<Vector4>> data(m_batches.size());
        for (int k = 0; k < count; ++k) {
            const size_t b = static_cast<size_t>(k / Graphics::MAX_INSTANCES);
            m_batches[b].matrices.push_back(
                Matrix4x4::Translate({static_cast<float>(k % 50), 0, static_cast<float>(k / 50)}));
            // x holds the instance's number over the whole crowd, which lets a test tell which
            // instance sits in a slot; y is 1 until Kill() sets it to 0.
            data[b].emplace_back(static_cast<float>(k), 1, 0, 0);
        }
        for (size_t b = 0; b < m_batches.size(); ++b) m_batches[b].block.SetVectorArray("_Data", data[b]);
    }
    // Changes a copy of the batch's array and stores the whole array back, so the other batches
    // stay untouched. Instance 1500 is batch 1, slot 1500 - 1022 = 478. k must be at least 0 and
    // below the count given to Setup().
    void Kill(int k) {
        auto& batch = m_batches[static_cast<size_t>(k / Graphics::MAX_INSTANCES)];
        std::vector<Vector4> data = batch.block.GetVectorArray(Shader::PropertyToID("_Data"));
        data[static_cast<size_t>(k % Graphics::MAX_INSTANCES)].y = 0;
        batch.block.SetVectorArray("_Data", data);
    }

protected:
    // Queued draws last a single frame, so the batches are submitted again on each update. The
    // block's current data goes along, which is how a kill reaches the next frame.
    void Update() override {
        for (const auto& batch : m_batches) {
            Graphics::DrawMeshInstanced(m_mesh, 0, m_material, batch.matrices,
                                        static_cast<int>(batch.matrices.size()), &batch.block,
                                        ShadowCastingMode::Off, false);
        }
    }

private:
    // Slot i of the matrices and slot i of the block's "_Data" array describe the same instance,
    // so the two must keep the same length and order.
    struct Batch {
        std::vector<Matrix4x4> matrices;
        MaterialPropertyBlock block;
    };
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    std::vector<Batch> m_batches;
};

// Gives an empty array when the draw has no properties, no "_Data" entry or an entry without an
// array, so a size check fails instead of a null pointer being followed. The empty vector is
// static because the function returns a reference; otherwise the result refers to the draw's own
// data and lives only as long as that does.
const std::vector<Vector4>& DataOf(const RecordingRenderer::DrawRecord& draw) {
    static const std::vector<Vector4> none;
    const auto* entry = draw.properties ? draw.properties->Find(Shader::PropertyToID("_Data")) : nullptr;
    return entry && entry->array ? *entry->array : none;
}
}  // namespace

class RecordingTests : public RenderTest {};

TEST_F(RecordingTests, CrowdOf2500IsThreeInstancedCallsWithTheirOwnData) {
    MakeCamera({0, 30, -20}, {50, 0, 0});
    auto* crowd = GameObject::Create("Crowd")->AddComponent<CrowdDrawer>();
    crowd->Setup(2500);
    Step();

    const auto& draws = LastFrame().draws;
    ASSERT_EQ(draws.size(), 3u);
    // 2500 - 2 * 1022 leaves 456 for the last batch.
    const int expected[3] = {1022, 1022, 456};
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(draws[b].instanced);
        EXPECT_EQ(draws[b].instanceCount, expected[b]);
        EXPECT_EQ(draws[b].matrices.size(), static_cast<size_t>(expected[b]));
        // A mismatch has to end the test here, because front() below needs a non-empty array.
        ASSERT_EQ(DataOf(draws[b]).size(), static_cast<size_t>(expected[b]));
        // Instance k of batch b is zombie 1022 b + k.
        EXPECT_FLOAT_EQ(DataOf(draws[b]).front().x, static_cast<float>(1022 * b));
        // For the last batch this is instance 2044 + 456 - 1 = 2499, at column 49 of row 49.
        EXPECT_EQ(draws[b].matrices.back(),
                  Matrix4x4::Translate({static_cast<float>((1022 * b + expected[b] - 1) % 50), 0,
                                        static_cast<float>((1022 * b + expected[b] - 1) / 50)}));
    }

    // A kill changes only its batch's data, from the next frame's call on.
    crowd->Kill(1500);
    Step();
    EXPECT_FLOAT_EQ(DataOf(LastFrame().draws[1])[1500 - 1022].y, 0.0f);
    EXPECT_FLOAT_EQ(DataOf(LastFrame().draws[0])[5].y, 1.0f);
    EXPECT_EQ(Render().LastStats().instances, 2500);
}

TEST_F(RecordingTests, InstancedCallLimits) {
    MakeCamera({0, 0, -10});
    auto mesh = MeshPrimitives::Quad();
    auto material = std::make_shared<Material>();
    // One more matrix than a single call may take.
    std::vector<Matrix4x4> matrices(1023, Matrix4x4::identity);

    EXPECT_THROW(Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 1023), Error);
    EXPECT_THROW(Graphics::DrawMeshInstanced(mesh, 0, material, matrices), Error);  // all 1023
    // Asks for 11 instances from a span of 10 matrices.
    EXPECT_THROW(Graphics::DrawMeshInstanced(mesh, 0, material, std::span(matrices).first(10), 11), Error);
    EXPECT_THROW(Graphics::DrawMeshInstanced(mesh, 1, material, matrices, 5), Error);  // no sub-mesh 1
    EXPECT_THROW(Graphics::DrawMeshInstanced(nullptr, 0, material, matrices, 5), Error);
    Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 0);  // nothing
    // The limit itself is accepted, and the list may be longer than the count: the last of the
    // 1023 matrices goes unused. The single draw found below also shows that the zero-count call
    // and the throwing ones queued nothing.
    Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 1022);
    Step();
    ASSERT_EQ(LastFrame().draws.size(), 1u);
    EXPECT_EQ(LastFrame().draws[0].instanceCount, 1022);
}

TEST_F(RecordingTests, PropertyBlockValuesAreTakenAtTheCall) {
    MakeCamera({0, 0, -10});
    auto mesh = MeshPrimitives::Quad();
    auto material = std::make_shared<Material>();
    MaterialPropertyBlock block;
    block.SetColor("_OutlineColor", Color::red);
    Graphics::DrawMesh(mesh, Matrix4x4::identity, material, 0, nullptr, 0, &block);
    // Changing the block between the calls must not reach the draw already queued, so the first
    // one still has to show red.
    block.SetColor("_OutlineColor", Color::green);
    Graphics::DrawMesh(mesh, Matrix4x4::identity, material, 0, nullptr, 0, &block);
    Step();

    const int id = Shader::PropertyToID("_OutlineColor");
    ASSERT_EQ(LastFrame().draws.size(), 2u);
    EXPECT_EQ(LastFrame().draws[0].properties->Find(id)->value, Vector4(1, 0, 0, 1));
    EXPECT_EQ(LastFrame().draws[1].properties->Find(id)->value, Vector4(0, 1, 0, 1));
    // Queued draws last one frame.
    Step();
    EXPECT_TRUE(LastFrame().draws.empty());
}

TEST_F(RecordingTests, RendererMaterialCopyAndSharedAsset) {
    MakeCamera({0, 0, -10});
    auto shared = std::make_shared<Material>();
    shared->SetName("Trunk");
    shared->SetColor("_BaseColor", Color::white);
    MeshRenderer* renderers[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* object = GameObject::Create("Cube");
        object->GetTransform()->SetPosition({static_cast<float>(i * 2), 0, 0});
        object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Box());
        renderers[i] = object->AddComponent<MeshRenderer>();
        renderers[i]->SetSharedMaterial(shared);
    }

    // The shared asset changes every renderer that uses it.
    shared->SetColor("_BaseColor", Color::blue);
    EXPECT_EQ(renderers[1]->GetSharedMaterial()->GetColor("_BaseColor"), Color::blue);

    // A renderer's own copy changes only that renderer, and keeps being its copy.
    auto own = renderers[0]->GetMaterial();
    // The first GetMaterial() made the copy, which took over the colour the shared asset had by
    // then, blue, and got a suffix on its name.
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(own->GetName(), "Trunk (Instance)");
    EXPECT_EQ(own->GetColor("_BaseColor"), Color::blue);
    own->SetColor("_BaseColor", Color::red);
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::blue);
    EXPECT_EQ(renderers[0]->GetMaterial().get(), own.get());
    // The copy has taken the asset's place in this renderer, so the shared getter returns it as
    // well. The other renderer still holds the original.
    EXPECT_EQ(renderers[0]->GetSharedMaterial().get(), own.get());

    Step();
    const auto& draws = LastFrame().draws;
    ASSERT_EQ(draws.size(), 2u);
    int ownDraws = 0, sharedDraws = 0;
    // Counting by material pointer makes the order of the two cubes in the frame irrelevant; each
    // comparison adds 0 or 1.
    for (const auto& d : draws) {
        ownDraws += d.material == own.get();
        sharedDraws += d.material == shared.get();
    }
    EXPECT_EQ(ownDraws, 1);
    EXPECT_EQ(sharedDraws, 1);

    // A switched-off renderer draws nothing.
    renderers[1]->SetEnabled(false);
    Step();
    ASSERT_EQ(LastFrame().draws.size(), 1u);
    EXPECT_EQ(LastFrame().draws[0].material, own.get());
}

TEST_F(RecordingTests, UnsetPropertiesReadTheShaderDefaults) {
    auto shader = Shader::FromSource("Test",
                                     "#property MasterScale float 1.5\n#property _Tint color 1 0 0 1\n"
                                     "#vertex\nvoid main() {}\n#fragment\nvoid main() {}\n");
    Material material(shader);
    // Nothing has been set on the material yet, so the value comes from the shader's #property
    // line.
    EXPECT_FLOAT_EQ(material.GetFloat("MasterScale"), 1.5f);
    EXPECT_EQ(material.GetColor("_Tint"), Color::red);
    EXPECT_TRUE(material.HasProperty("MasterScale"));
    EXPECT_FALSE(material.HasProperty("Unknown"));
    material.SetFloat("MasterScale", 2.0f);
    // The copy carries the value that was set, 2.0, not the default of 1.5, but has a Uid of its
    // own.
    Material copy(material);
    EXPECT_FLOAT_EQ(copy.GetFloat("MasterScale"), 2.0f);
    EXPECT_NE(copy.Uid(), material.Uid());
}

TEST_F(RecordingTests, LinesSpritesAndWorldTextDrawQuads) {
    MakeCamera({0, 0, -10});
    auto* line = GameObject::Create("Guide")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {2, 1, 0});
    // Three positions have the indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(line->SetPosition(3, {}), Error);
    auto* sprite = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(std::make_shared<Texture2D>(32, 16), Rect(0, 0, 32, 16)));
    sprite->SetColor(Color::red);
    auto* text = GameObject::Create("Counter")->AddComponent<WorldText>();
    text->SetText("<b>12</b>/30");
    Step();

    ASSERT_EQ(LastFrame().draws.size(), 3u);
    std::map<std::string, const RecordingRenderer::DrawRecord*> byMesh;
    // The key is the mesh name up to its first colon, or the whole name if it has none, since
    // substr then takes everything. The pointers refer into the recorded frame, so they are used
    // up before another Step().
    for (const auto& d : LastFrame().draws) byMesh[d.meshName.substr(0, d.meshName.find(':'))] = &d;
    // Checked before the lookups below, because operator[] on a missing key would insert a null
    // pointer.
    ASSERT_TRUE(byMesh.count("Line") && byMesh.count("Sprite") && byMesh.count("Text"));
    EXPECT_EQ(byMesh["Line"]->mesh->GetVertexCount(), 6);  // two per point
    // 32 by 16 pixels come out as 0.32 by 0.16, which is 100 pixels to a world unit.
    EXPECT_EQ(byMesh["Sprite"]->mesh->GetBounds().GetSize(), Vector3(0.32f, 0.16f, 0));
    const int mainColor = Shader::PropertyToID("_BaseColor");
    // The sprite's colour travels in the draw's properties under the name "_BaseColor", with red
    // as (1, 0, 0, 1).
    EXPECT_EQ(byMesh["Sprite"]->properties->Find(mainColor)->value, Vector4(1, 0, 0, 1));
    // The tags are not drawn; the text's quad has the rasterised text's proportions.
    EXPECT_EQ(WorldText::StripTags(text->GetText()), "12/30");
    EXPECT_GT(text->GetPreferredWidth(), text->GetPreferredHeight());
    EXPECT_FALSE(LogContains(LogLevel::Error, ""));
}
