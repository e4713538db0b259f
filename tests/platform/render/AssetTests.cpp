/*
 * Writes small asset files, loads them through Resources and checks the resulting materials,
 * meshes, shaders, textures and sprites. Two kinds of failure are kept apart: a file that names a
 * missing asset loads as null, while a file whose own content cannot be read gives a usable
 * placeholder. Both log an error that names the file or the path. Files have to be written before
 * the first load of their path, and an asset's references go through the same loading, so a
 * missing texture also fails the material and the scene that use it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

namespace {
// The least that loads as a shader: a vertex and a fragment section, plus one property whose
// default of white shows up in materials that do not set it.
constexpr const char* SHADER =
    "#property _BaseColor color 1 1 1 1\n#vertex\nvoid main() {}\n#fragment\nvoid main() {}\n";
}

class AssetTests : public RenderTest {};

TEST_F(AssetTests, MaterialFileReadsShaderStateAndProperties) {
    WriteAsset("Resources/Shaders/Flat.shader", SHADER);
    // The depth test is given as a property name and not as a fixed comparison, and its value
    // comes from "properties". _BaseColor is left out so that the shader's default can be seen.
    WriteAsset("Resources/Materials/Fill.material.json", R"({
        "shader": "Shaders/Flat", "queue": 3110, "blend": "alpha", "cull": "off", "depthWrite": false,
        "depthTest": { "property": "_ZTest" }, "stencil": { "ref": 1, "compare": "notEqual" },
        "properties": { "_ZTest": 4, "_OutlineColor": { "color": "#FF0000" }, "PlayerPos": [1, 2, 3, 0],
                        "_Data": { "vectors": [[1, 0, 0, 0], [0, 1]] } } })");
    auto material = Resources::Load<Material>("Materials/Fill");
    ASSERT_NE(material, nullptr);
    // The name is the last part of the path without its extensions, since the file itself gives
    // none.
    EXPECT_EQ(material->GetName(), "Fill");
    EXPECT_EQ(material->GetShader()->GetName(), "Flat");
    EXPECT_EQ(material->GetRenderQueue(), 3110);
    const RenderState& state = material->GetRenderState();
    EXPECT_EQ(state.blend, BlendMode::Alpha);
    EXPECT_EQ(state.cull, CullMode::Off);
    EXPECT_FALSE(state.depthWrite);
    // The state stores the id of the property and not its value, so the comparison can be changed
    // later through the material.
    EXPECT_EQ(state.depthTestProperty, Shader::PropertyToID("_ZTest"));
    EXPECT_TRUE(state.stencil.enabled);
    EXPECT_EQ(state.stencil.compare, CompareFunction::NotEqual);
    EXPECT_FLOAT_EQ(material->GetFloat("_ZTest"), 4.0f);
    EXPECT_EQ(material->GetColor("_OutlineColor"), Color::red);
    EXPECT_EQ(material->GetVector("PlayerPos"), Vector4(1, 2, 3, 0));
    // The second row has two numbers instead of four and still counts as a vector.
    EXPECT_EQ(material->GetVectorArray("_Data").size(), 2u);
    EXPECT_EQ(material->GetColor("_BaseColor"), Color::white);  // the shader's default
}

TEST_F(AssetTests, MissingReferencesFailTheLoadNamingThem) {
    // The shader is present, so the missing texture is the only reason for Ground to fail.
    WriteAsset("Resources/Shaders/Flat.shader", SHADER);
    WriteAsset(
        "Resources/Materials/Ground.material.json",
        R"({ "shader": "Shaders/Flat", "properties": { "_MainTex": { "texture": "Textures/Missing" } } })");
    WriteAsset("Resources/Materials/Orphan.material.json", R"({ "shader": "Shaders/Gone" })");
    // Null and not a placeholder: the file was readable, but something it names does not exist.
    EXPECT_EQ(Resources::Load<Material>("Materials/Ground"), nullptr);
    EXPECT_TRUE(LogContains(LogLevel::Error, "Ground.material.json"));
    EXPECT_TRUE(LogContains(LogLevel::Error, "no texture at 'Textures/Missing'"));
    EXPECT_EQ(Resources::Load<Material>("Materials/Orphan"), nullptr);
    EXPECT_TRUE(LogContains(LogLevel::Error, "no shader at 'Shaders/Gone'"));

    // A scene whose renderer names the material fails to load, naming the field and the path.
    WriteAsset("Scenes/Yard.scene.json", R"({ "objects": [ { "id": 1, "name": "Floor", "components": [
        { "type": "MeshRenderer", "fields": { "m_materials": [ { "asset": "Materials/Ground" } ] } } ] } ] })");
    // The scene is loaded by name, and the registry is what lists the known names.
    WriteAsset("Scenes/SceneRegistry.json", R"({ "scenes": ["Yard"] })");
    // The failure travels up: texture to material, material to the renderer's field, and from
    // there to the whole scene.
    EXPECT_FALSE(World().Scenes().LoadScene("Yard", LoadSceneMode::Single));
    EXPECT_NE(World().Scenes().LastLoadError().find("Materials/Ground"), std::string::npos)
        << World().Scenes().LastLoadError();
    EXPECT_NE(World().Scenes().LastLoadError().find("m_materials"), std::string::npos);
}

TEST_F(AssetTests, FilesThatDoNotDecodeGiveMagentaPlaceholders) {
    // One file per path: a path names one asset, whatever its type.
    WriteAsset("Resources/Art/Picture.png", "not a png at all");
    // Code appears before any #vertex line, so it belongs to no section.
    WriteAsset("Resources/Art/Program.shader", "void main() {}\n");
    // With one vertex the only valid index is 0, so the index 1 is the first to be refused and is
    // the one named in the log.
    WriteAsset("Resources/Art/Shape.mesh.json", R"({ "vertices": [[0, 0, 0]], "triangles": [0, 1, 2] })");
    WriteAsset("Resources/Art/Look.material.json", "{ not json");

    auto texture = Resources::Load<Texture2D>("Art/Picture");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::magenta);
    EXPECT_TRUE(LogContains(LogLevel::Error, "Picture.png: not a PNG or JPEG image"));

    auto shader = Resources::Load<Shader>("Art/Program");
    ASSERT_NE(shader, nullptr);
    // A broken shader is still returned as an object, so code that uses it needs no null check but
    // can ask whether it is the placeholder.
    EXPECT_TRUE(shader->IsPlaceholder());
    EXPECT_TRUE(LogContains(LogLevel::Error, "Program.shader: line 1: code before the #vertex section"));

    auto mesh = Resources::Load<Mesh>("Art/Shape");
    ASSERT_NE(mesh, nullptr);
    // A box with separate corners for each face has 6 * 4 = 24 vertices, against 1 in the file.
    EXPECT_EQ(mesh->GetVertexCount(), 24);  // the stand-in box
    EXPECT_TRUE(LogContains(LogLevel::Error, "Shape.mesh.json: triangles: triangle index 1"));

    auto material = Resources::Load<Material>("Art/Look");
    ASSERT_NE(material, nullptr);
    // The material itself exists although none of its text could be read; only its shader is the
    // placeholder.
    EXPECT_TRUE(material->GetShader()->IsPlaceholder());
    EXPECT_TRUE(LogContains(LogLevel::Error, "Look.material.json: not valid JSON"));
}

TEST_F(AssetTests, MeshFileWithSubMeshesUvSetsAndBlendShape) {
    // Two triangles share the edge between vertices 1 and 2, each in its own sub-mesh. The uv3
    // entries have three numbers, the uv0 entries two, and the blend shape has one entry for each
    // of the four vertices.
    WriteAsset("Resources/Art/Tri.mesh.json", R"({
        "name": "Tri", "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0], [1, 1, 0]],
        "uv0": [[0, 0], [0, 1], [1, 0], [1, 1]], "uv3": [[0, 0, 1], [0, 0, 1], [0, 0, 1], [0, 0, 1]],
        "subMeshes": [[0, 1, 2], [2, 1, 3]],
        "blendShapes": [{ "name": "Lean", "vertices": [[0, 0, 0], [0.5, 0, 0], [0, 0, 0], [0.5, 0, 0]],
                          "normals": [[0, 0, 0], [0, 0.1, 0], [0, 0, 0], [0, 0.1, 0]] }] })");
    auto mesh = Resources::Load<Mesh>("Art/Tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), "Tri");
    EXPECT_EQ(mesh->GetSubMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{2, 1, 3}));
    // The dimension follows from how many numbers each entry of the set has in the file.
    EXPECT_EQ(mesh->GetUVDimension(0), 2);
    EXPECT_EQ(mesh->GetUVDimension(3), 3);
    // Normals were computed: clockwise seen from -z faces -z.
    EXPECT_EQ(mesh->GetNormals()[0], Vector3(0, 0, -1));
    std::vector<Vector3> dv, dn, dt;
    mesh->GetBlendShapeFrameVertices(0, 0, dv, dn, dt);
    EXPECT_EQ(dv[1], Vector3(0.5f, 0, 0));
    EXPECT_EQ(dn[3], Vector3(0, 0.1f, 0));
    // The file has one blend shape, so index 1 is out of range and throws instead of returning
    // empty lists.
    EXPECT_THROW(mesh->GetBlendShapeFrameVertices(1, 0, dv, dn, dt), Error);
}

TEST_F(AssetTests, SpritesFromImagesAndSpriteFiles) {
    // Three bytes per pixel: 4 * 2 * 3 = 24 for the atlas, and 27 for the 3 x 3 icon below.
    WriteAsset("Resources/UI/Atlas.png", Png(4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 200)));
    WriteAsset(
        "Resources/UI/Button.sprite.json",
        R"({ "texture": "UI/Atlas", "rect": [2, 0, 2, 2], "pivot": [0.5, 0], "border": [1, 0, 1, 0] })");
    WriteAsset("Resources/UI/Icon.sprite.png", Png(3, 3, std::vector<std::uint8_t>(27, 90)));
    WriteAsset("Resources/UI/Lost.sprite.json", R"({ "texture": "UI/Nowhere" })");

    auto button = Resources::Load<Sprite>("UI/Button");
    ASSERT_NE(button, nullptr);
    // The rect is in pixels and the UV rect in fractions of the 4 x 2 texture: x 2 / 4 = 0.5,
    // width 2 / 4 = 0.5, height 2 / 2 = 1.
    EXPECT_EQ(button->GetUVRect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(button->GetBorder(), Vector4(1, 0, 1, 0));
    // The pointers are compared, not the pixels: the sprite and a direct load share one texture
    // object.
    EXPECT_EQ(button->GetTexture().get(), Resources::Load<Texture2D>("UI/Atlas").get());
    auto icon = Resources::Load<Sprite>("UI/Icon");
    ASSERT_NE(icon, nullptr);
    // An image named .sprite.png becomes a sprite without a JSON file, and its rect is the whole
    // picture.
    EXPECT_EQ(icon->GetRect(), Rect(0, 0, 3, 3));
    EXPECT_EQ(Resources::Load<Sprite>("UI/Lost"), nullptr);
    EXPECT_TRUE(LogContains(LogLevel::Error, "no texture at 'UI/Nowhere'"));
    auto atlas = std::make_shared<Texture2D>(64, 32, TextureFormat::RGBA32, false);
    // The rect ends at x 60 + 16 = 76, past the width of 64, though its height fits exactly.
    // Creating a sprite in code throws, where loading a bad one returns null.
    EXPECT_THROW(Sprite::Create(atlas, Rect(60, 0, 16, 32)), Error);
}
