/*
 * Gathers one camera's draws and hands them back in submission order. Begin sets the camera and
 * empties the lists, and must come before any add, since both add methods measure distance from
 * that camera. Add stores its matrix here, while AddCommand keeps the caller's pointer; Sort then
 * works on a copy of the items.
 */
#include "platform/render/DrawCollector.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"

namespace engine {

namespace {
// Marks an item whose command already points at its own matrices.
constexpr size_t NO_MATRIX = static_cast<size_t>(-1);
}  // namespace

void DrawCollector::Begin(const CameraView& camera) {
    m_camera = &camera;
    Clear();
}

void DrawCollector::Clear() {
    m_items.clear();
    m_sorted.clear();
    m_matrices.clear();
}

void DrawCollector::Add(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& matrix,
                        const PropertySheet* properties, int layer) {
    Item item;
    item.command.mesh = &mesh;
    item.command.subMesh = subMesh;
    item.command.material = &material;
    item.command.properties = properties;
    item.command.instanceCount = 1;
    item.command.layer = layer;
    // An index and not a pointer, because m_matrices may move its storage as it grows.
    item.matrix = m_matrices.size();
    m_matrices.push_back(matrix);
    // Squared distance is enough for ordering and saves a square root.
    item.distance = (matrix.MultiplyPoint3x4(mesh.GetBounds().center) - m_camera->position).SqrMagnitude();
    m_items.push_back(item);
}

void DrawCollector::AddCommand(const DrawCommand& command) {
    Item item;
    item.command = command;
    item.matrix = NO_MATRIX;
    if (command.instanceCount > 0 && command.matrices) {
        // The first instance stands for the whole batch; without instances the distance stays 0.
        item.distance = (command.matrices[0].GetPosition() - m_camera->position).SqrMagnitude();
    }
    m_items.push_back(item);
}

const std::vector<DrawCollector::Item>& DrawCollector::Sort() {
    m_sorted = m_items;
    for (Item& item : m_sorted) {
        // These pointers hold until the next Add or Clear, so adding must be over before the
        // result is used.
        if (item.matrix != NO_MATRIX) item.command.matrices = &m_matrices[item.matrix];
    }
    // Stable, so draws that tie keep the order in which they were added.
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const Item& a, const Item& b) {
        const int qa = a.command.material->GetRenderQueue(), qb = b.command.material->GetRenderQueue();
        if (qa != qb) return qa < qb;
        if (qa >= RENDER_QUEUE_FIRST_TRANSPARENT) return a.distance > b.distance;
        // Opaque: grouped by program, then material, then mesh, so that state changes are few.
        const auto sa = a.command.material->GetShader()->Uid(), sb = b.command.material->GetShader()->Uid();
        if (sa != sb) return sa < sb;
        const auto ma = a.command.material->Uid(), mb = b.command.material->Uid();
        if (ma != mb) return ma < mb;
        return a.command.mesh->Uid() < b.command.mesh->Uid();
    });
    return m_sorted;
}

}  // namespace engine
