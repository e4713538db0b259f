/*
 * Scatters a crowd of instanced meshes over an area and draws them in batches. Start packs the
 * first blend shape into spare texture coordinates, picks the positions and fills each batch with
 * matrices and per-instance data. Update then moves the player on its orbit, passes its position
 * to the material and submits the batches. The instance matrices are fixed in Start, so moving
 * this object later shifts the orbit but not the crowd.
 */
#include "platform/render/demo/CrowdDemo.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"

namespace engine {

void CrowdDemo::Reflect(TypeInfo<CrowdDemo>& t) {
    t.Field("m_mesh", &CrowdDemo::m_mesh)
        .Field("m_material", &CrowdDemo::m_material)
        .Field("m_count", &CrowdDemo::m_count)
        .Field("m_areaSize", &CrowdDemo::m_areaSize)
        .Field("m_clearRadius", &CrowdDemo::m_clearRadius)
        .Field("m_animationSpeed", &CrowdDemo::m_animationSpeed)
        .Field("m_player", &CrowdDemo::m_player)
        .Field("m_orbitRadius", &CrowdDemo::m_orbitRadius)
        .Field("m_orbitDegreesPerSecond", &CrowdDemo::m_orbitDegreesPerSecond)
        .Field("m_guideLine", &CrowdDemo::m_guideLine)
        .Field("m_guideTarget", &CrowdDemo::m_guideTarget);
}

// Packs the six floats of a vertex's position and normal deltas into three two-component channels:
// uv1 is (dv.x, dv.y), uv2 is (dv.z, dn.x) and uv3 is (dn.y, dn.z). A shader reading them must use
// the same layout.
std::shared_ptr<Mesh> CrowdDemo::RepackBlendShape(const Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.GetName() + ":repacked");
    mesh->SetVertices(source.GetVertices());
    mesh->SetTriangles(source.GetTriangles(0), 0);
    std::vector<Vector4> uv0;
    source.GetUVs(0, uv0);
    if (!uv0.empty()) mesh->SetUVs(0, uv0);
    mesh->SetNormals(source.GetNormals());
    const size_t count = static_cast<size_t>(source.GetVertexCount());
    std::vector<Vector3> dv(count), dn(count), dt;
    // A mesh without a blend shape keeps the initial deltas, so the channels exist either way.
    if (source.GetBlendShapeCount() > 0 && source.GetBlendShapeFrameCount(0) > 0) {
        source.GetBlendShapeFrameVertices(0, 0, dv, dn, dt);
    }
    std::vector<Vector2> uv1(count), uv2(count), uv3(count);
    for (size_t i = 0; i < count; ++i) {
        uv1[i] = Vector2(dv[i].x, dv[i].y);
        uv2[i] = Vector2(dv[i].z, dn[i].x);
        uv3[i] = Vector2(dn[i].y, dn[i].z);
    }
    mesh->SetUVs(1, uv1);
    mesh->SetUVs(2, uv2);
    mesh->SetUVs(3, uv3);
    return mesh;
}

void CrowdDemo::Start() {
    if (!m_mesh || !m_material) {
        Log::Error("CrowdDemo on '" + GetName() + "' needs a mesh and a material");
        // m_repacked stays null on this path, which is what makes Update do nothing.
        return;
    }
    m_repacked = RepackBlendShape(*m_mesh);
    // Speed 2 gives a duration of 0.5; the floor of 0.01 avoids dividing by zero and caps the
    // duration at 100.
    m_material->SetFloat("AnimDuration", 1.0f / std::max(0.01f, m_animationSpeed));
    const int count = std::max(0, m_count);
    // The extra batch takes the remainder of the division; when the count is an exact multiple, it
    // stays empty.
    m_batches.resize(static_cast<size_t>(count / Graphics::MAX_INSTANCES + 1));
    std::vector<std::vector<Vector4>> data(m_batches.size());
    const Transform* area = GetTransform();
    for (int k = 0; k < count; ++k) {
        float x = 0.0f, z = 0.0f;
        do {
            x = m_areaSize.x * Random::Range(-0.5f, 0.5f);
            z = m_areaSize.y * Random::Range(-0.5f, 0.5f);
        } while (x * x + z * z < m_clearRadius * m_clearRadius &&
                 m_clearRadius * m_clearRadius * 4.0f < m_areaSize.x * m_areaSize.y);
        const Vector3 position = area->TransformPoint(Vector3(x, 0.0f, z));
        const size_t b = static_cast<size_t>(k / Graphics::MAX_INSTANCES);
        m_batches[b].matrices.push_back(Matrix4x4::TRS(position, Quaternion::identity, Vector3::one));
        // Pushed in step with the matrix above, so entry i of both lists belongs to the same
        // instance.
        data[b].emplace_back(Random::Value(), 1.0f, 0.0f, 0.0f);
    }
    for (size_t b = 0; b < m_batches.size(); ++b)
        m_batches[b].block.SetVectorArray("_Data", std::move(data[b]));
}

void CrowdDemo::Update() {
    if (!m_repacked) return;
    Vector3 playerPosition = GetTransform()->GetPosition();
    if (m_player) {
        // At 90 degrees per second the angle after one second is a quarter turn, which puts the
        // player at (0, 0, m_orbitRadius) in this object's space.
        const float angle = static_cast<float>(Time::time()) * m_orbitDegreesPerSecond * Mathf::Deg2Rad;
        playerPosition = GetTransform()->TransformPoint(
            Vector3(std::cos(angle) * m_orbitRadius, 0.0f, std::sin(angle) * m_orbitRadius));
        m_player->SetPosition(playerPosition);
    }
    // Without a player, this object's own position is sent.
    m_material->SetVector("PlayerPos", Vector4(playerPosition.x, playerPosition.y, playerPosition.z, 0.0f));
    if (m_guideLine && m_guideTarget) {
        const Vector3 lift(0.0f, 0.05f, 0.0f);
        m_guideLine->SetPositionCount(2);
        m_guideLine->SetPosition(0, playerPosition + lift);
        m_guideLine->SetPosition(1, m_guideTarget->GetPosition() + lift);
    }
    for (const Batch& batch : m_batches) {
        Graphics::DrawMeshInstanced(m_repacked, 0, m_material, batch.matrices,
                                    static_cast<int>(batch.matrices.size()), &batch.block,
                                    ShadowCastingMode::Off, false);
    }
}

}  // namespace engine
