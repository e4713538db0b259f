#pragma once
#include <memory>
#include <span>
#include <vector>
#include "platform/engine/EnumNames.h"

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"

namespace engine {

class Mesh;

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile };
std::span<const EnumName<LineAlignment>> EnumNames(LineAlignment);
std::span<const EnumName<LineTextureMode>> EnumNames(LineTextureMode);

// A strip through its points with a width and colour from start to end, facing the camera (View) or
// lying across the object's z axis (TransformZ). Texture u runs along the line (over its length
// when stretched, one unit per width when tiled, so a dashed texture keeps its dash length); v runs
// across it.
class LineRenderer : public RendererComponent {
public:
    static void Reflect(TypeInfo<LineRenderer>& t);

    int GetPositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    // Throws engine::Error for an index outside the points.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return m_positions; }

    float GetStartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float GetEndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    float GetWidthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
    Color GetStartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color GetEndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    bool GetUseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> m_positions;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_useWorldSpace = true;
    bool m_loop = false;
    LineAlignment m_alignment = LineAlignment::View;
    LineTextureMode m_textureMode = LineTextureMode::Stretch;
    std::shared_ptr<Mesh> m_strip;
};

}  // namespace engine
