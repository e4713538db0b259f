/*
 * Draws an outline over the meshes of an object and its children by submitting each mesh again
 * with a fill and a mask material. The first LateUpdate runs SetUp, which collects renderers and
 * meshes, loads the materials and writes smoothed normals into a UV channel of each mesh. Later
 * frames rewrite the property blocks only after a setter has raised the update flag, then draw.
 * Materials and the record of prepared meshes are shared by the outlines of a world, so each
 * outline's colour, width and depth tests live in its own property blocks.
 */
#include "framework/outline/MeshOutline.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace BNGameplay {

namespace {

constexpr engine::EnumName<MeshOutline::Mode> MODE_NAMES[] = {
    {MeshOutline::Mode::OutlineAll, "OutlineAll"},
    {MeshOutline::Mode::OutlineVisible, "OutlineVisible"},
    {MeshOutline::Mode::OutlineHidden, "OutlineHidden"},
    {MeshOutline::Mode::OutlineAndSilhouette, "OutlineAndSilhouette"},
    {MeshOutline::Mode::SilhouetteOnly, "SilhouetteOnly"},
};

// What every outline of a world shares: the meshes already prepared and the two materials.
class OutlineShared : public engine::WorldService {
public:
    explicit OutlineShared(engine::World&) {}

    // Weak, so a prepared mesh still goes away with its last holder; an expired entry never
    // matches a new mesh.
    std::set<std::weak_ptr<engine::Mesh>, std::owner_less<>> m_registeredMeshes;
    std::shared_ptr<engine::Material> m_outlineMaskMaterial;
    std::shared_ptr<engine::Material> m_outlineFillMaterial;
    // Means that loading was tried, not that it worked: after a failure the material stays null
    // and Draw returns early.
    bool m_loaded = false;
};

OutlineShared& Shared() {
    return engine::World::Require().Service<OutlineShared>();
}

// A named copy of the material at `path`, or none (logged) when it is missing.
std::shared_ptr<engine::Material> LoadCopy(const char* path, const char* name) {
    std::shared_ptr<engine::Material> source = engine::Resources::Load<engine::Material>(path);
    if (!source) {
        engine::Log::Error(std::string("MeshOutline: no material at ") + path + "; outlines draw nothing");
        return nullptr;
    }
    // The copy is renamed, so the loaded asset keeps its own name.
    auto copy = std::make_shared<engine::Material>(*source);
    copy->SetName(name);
    return copy;
}

// True when the mesh is new to this world (and is now registered).
bool Register(OutlineShared& shared, const std::shared_ptr<engine::Mesh>& mesh) {
    // False for a null mesh as well as for a known one, so callers skip both with one test.
    // Ownership is compared rather than addresses: the stored weak pointer keeps its control block
    // allocated, so a new mesh cannot be taken for an old one.
    return mesh && shared.m_registeredMeshes.insert(mesh).second;
}

using PositionKey = std::tuple<uint32_t, uint32_t, uint32_t>;

// Raw bits give the map keys a strict order for every float, NaN included, which comparing the
// floats would not. Matching is therefore exact: positions that differ in the last bit, or 0.0 and
// -0.0, get different keys.
uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

PositionKey KeyOf(const engine::Vector3& v) {
    return {Bits(v.x), Bits(v.y), Bits(v.z)};
}

}  // namespace

std::span<const engine::EnumName<MeshOutline::Mode>> EnumNames(MeshOutline::Mode) {
    return MODE_NAMES;
}

void MeshOutline::Reflect(engine::TypeInfo<MeshOutline>& t) {
    t.Field("m_outlineMode", &MeshOutline::m_outlineMode)
        .Field("m_outlineColor", &MeshOutline::m_outlineColor)
        .Field("m_outlineWidth", &MeshOutline::m_outlineWidth)
        .Field("m_recalculateNormals", &MeshOutline::m_recalculateNormals);
}

void MeshOutline::SetOutlineMode(Mode mode) {
    m_outlineMode = mode;
    m_updateMaterialsFlag = true;
}

void MeshOutline::SetOutlineColor(engine::Color color) {
    m_outlineColor = color;
    m_updateMaterialsFlag = true;
}

void MeshOutline::SetOutlineWidth(float width) {
    m_outlineWidth = width;
    m_updateMaterialsFlag = true;
}

void MeshOutline::LateUpdate() {
    // Has to come before the flag test: SetUp replaces both property blocks with empty ones and
    // raises the flag, so they are filled before the first draw. Setters only raise the flag, so
    // several changes in one frame cost one update.
    if (!m_initialised) SetUp();
    if (m_updateMaterialsFlag) {
        m_updateMaterialsFlag = false;
        UpdateMaterialProperties();
    }
    Draw();
}

void MeshOutline::SetUp() {
    m_initialised = true;
    m_renderDatas.clear();
    for (engine::RendererComponent* renderer :
         GetGameObject()->GetComponentsInChildren<engine::RendererComponent>(true)) {
        std::shared_ptr<engine::Mesh> mesh;
        // A skinned renderer holds its mesh itself; other renderers take theirs from a MeshFilter
        // on the same object. The mesh is recorded once here, so one swapped in later is not
        // picked up.
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
            mesh = skinned->GetSharedMesh();
        } else if (auto* filter = renderer->GetGameObject()->GetComponent<engine::MeshFilter>()) {
            mesh = filter->GetSharedMesh();
        }
        // A renderer without a mesh (a line, a sprite) has nothing to outline.
        if (mesh) m_renderDatas.push_back({renderer, mesh});
    }

    OutlineShared& shared = Shared();
    if (!shared.m_loaded) {
        // Set before loading, so a missing material is logged once per world instead of once per
        // outline.
        shared.m_loaded = true;
        shared.m_outlineMaskMaterial = LoadCopy(MASK_MATERIAL_PATH, "OutlineMask");
        shared.m_outlineFillMaterial = LoadCopy(FILL_MATERIAL_PATH, "OutlineFill");
    }
    m_propertyBlockFill = engine::MaterialPropertyBlock();
    m_propertyBlockMask = engine::MaterialPropertyBlock();
    PrepareMeshes();
    m_updateMaterialsFlag = true;
}

void MeshOutline::PrepareMeshes() {
    OutlineShared& shared = Shared();
    for (engine::MeshFilter* filter : GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->GetSharedMesh();
        // A mesh is prepared once per world, by the first outline that reaches it. Later outlines
        // reuse that result, so their m_recalculateNormals has no effect on it.
        if (!Register(shared, mesh)) continue;
        // SmoothNormals pairs normals with vertices by index, so a mesh whose counts differ gets
        // new normals even when the option is off.
        if (m_recalculateNormals || mesh->GetNormals().size() != mesh->GetVertices().size())
            mesh->RecalculateNormals();
        mesh->SetUVs(SMOOTH_NORMALS_UV, SmoothNormals(mesh->GetVertices(), mesh->GetNormals()));
    }
    for (engine::SkinnedMeshRenderer* skinned :
         GetGameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::shared_ptr<engine::Mesh>& mesh = skinned->GetSharedMesh();
        // A mesh already registered by the loop above keeps its smoothed normals. One first met
        // here gets a default vector per vertex in the channel instead.
        if (!Register(shared, mesh)) continue;
        mesh->SetUVs(SMOOTH_NORMALS_UV,
                     std::vector<engine::Vector3>(static_cast<size_t>(mesh->GetVertexCount())));
    }
}

// Gives vertices that share a position one common normal, so the outline does not split at hard
// edges, where a mesh repeats a vertex once per face. At a cube corner the normals (1,0,0),
// (0,1,0) and (0,0,1) sum to (1,1,1), and all three vertices get about (0.577, 0.577, 0.577).
std::vector<engine::Vector3> MeshOutline::SmoothNormals(std::span<const engine::Vector3> vertices,
                                                        std::span<const engine::Vector3> normals) {
    std::vector<engine::Vector3> smoothed(normals.begin(), normals.end());
    // Makes the array as long as the vertices, so the indexes in the groups stay in range when the
    // normals are fewer.
    smoothed.resize(vertices.size());
    std::map<PositionKey, std::vector<size_t>> groups;
    for (size_t i = 0; i < vertices.size(); ++i) groups[KeyOf(vertices[i])].push_back(i);
    for (const auto& [key, members] : groups) {
        // A vertex alone at its position keeps its normal exactly as it was.
        if (members.size() < 2) continue;
        engine::Vector3 sum;
        for (size_t i : members) sum = sum + smoothed[i];
        const engine::Vector3 normal = sum.Normalized();
        for (size_t i : members) smoothed[i] = normal;
    }
    return smoothed;
}

void MeshOutline::UpdateMaterialProperties() {
    const int colorId = engine::Shader::PropertyToID(OUTLINE_COLOR);
    const int zTestId = engine::Shader::PropertyToID(Z_TEST);
    const int widthId = engine::Shader::PropertyToID(OUTLINE_WIDTH);
    m_propertyBlockFill.SetColor(colorId, m_outlineColor);
    float maskZTest = Z_TEST_ALWAYS;
    float fillZTest = Z_TEST_ALWAYS;
    // A local copy, so SilhouetteOnly can draw with width 0 while m_outlineWidth keeps its value
    // for a later mode change.
    float width = m_outlineWidth;
    // The mode is expressed only through the two depth tests and the width. Less-equal passes
    // where the mesh is at or in front of the depth already drawn, greater where it is behind.
    // OutlineHidden, for example, keeps the mask at always and lets the fill through only behind
    // other geometry.
    switch (m_outlineMode) {
        case Mode::OutlineAll:
            break;
        case Mode::OutlineVisible:
            fillZTest = Z_TEST_LESS_EQUAL;
            break;
        case Mode::OutlineHidden:
            fillZTest = Z_TEST_GREATER;
            break;
        case Mode::OutlineAndSilhouette:
            maskZTest = Z_TEST_LESS_EQUAL;
            break;
        case Mode::SilhouetteOnly:
            maskZTest = Z_TEST_LESS_EQUAL;
            fillZTest = Z_TEST_GREATER;
            width = 0.0f;
            break;
    }
    m_propertyBlockMask.SetFloat(zTestId, maskZTest);
    m_propertyBlockFill.SetFloat(zTestId, fillZTest);
    m_propertyBlockFill.SetFloat(widthId, width);
}

void MeshOutline::Draw() {
    const OutlineShared& shared = Shared();
    // With either material missing nothing is drawn, since each pass depends on its own.
    if (!shared.m_outlineMaskMaterial || !shared.m_outlineFillMaterial) return;
    for (const RenderData& data : m_renderDatas) {
        const engine::RendererComponent* renderer = data.renderer.Get();
        // A renderer can be destroyed after SetUp; its entry stays in the list and is passed over
        // each frame.
        if (!renderer || !data.sharedMesh) continue;
        // Matrix and layer are read anew on each draw, so the outline follows an object that moves
        // or changes layer.
        const engine::Matrix4x4 matrix = renderer->GetTransform()->GetLocalToWorldMatrix();
        const int layer = renderer->GetGameObject()->GetLayer();
        const int subMeshes = data.sharedMesh->GetSubMeshCount();
        for (int i = 0; i < subMeshes; ++i)
            engine::Graphics::DrawMesh(data.sharedMesh, matrix, shared.m_outlineFillMaterial, layer, nullptr,
                                       i, &m_propertyBlockFill);
        for (int i = 0; i < subMeshes; ++i)
            engine::Graphics::DrawMesh(data.sharedMesh, matrix, shared.m_outlineMaskMaterial, layer, nullptr,
                                       i, &m_propertyBlockMask);
    }
}

}  // namespace BNGameplay
