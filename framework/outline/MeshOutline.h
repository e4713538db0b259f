#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace engine {
class Mesh;
class RendererComponent;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Draws a coloured outline around the meshes of its object and children by drawing each mesh twice
// more every frame (a mask draw, then a widened fill draw) rather than changing their materials.
// Each mesh is prepared once per world: its smoothed normals go into texture-coordinate set 3, which
// the fill shader pushes the outline out along. Never put one on meshes whose set 3 carries data.
class MeshOutline : public engine::Behaviour {
public:
    enum class Mode {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4
    };

    struct RenderData {
        engine::Ref<engine::RendererComponent> renderer;
        std::shared_ptr<engine::Mesh> sharedMesh;
    };

    static constexpr const char* MASK_MATERIAL_PATH = "Materials/OutlineMask";
    static constexpr const char* FILL_MATERIAL_PATH = "Materials/OutlineFill";
    static constexpr const char* OUTLINE_COLOR = "_OutlineColor";
    static constexpr const char* Z_TEST = "_ZTest";
    static constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
    // Depth-test codes the outline materials read.
    static constexpr float Z_TEST_ALWAYS = 8.0f;
    static constexpr float Z_TEST_LESS_EQUAL = 4.0f;
    static constexpr float Z_TEST_GREATER = 5.0f;
    static constexpr int SMOOTH_NORMALS_UV = 3;

    static void Reflect(engine::TypeInfo<MeshOutline>& t);

    Mode GetOutlineMode() const { return m_outlineMode; }
    void SetOutlineMode(Mode mode);
    engine::Color GetOutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(engine::Color color);
    float GetOutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width);

    bool IsInitialised() const { return m_initialised; }
    const engine::MaterialPropertyBlock& GetFillProperties() const { return m_propertyBlockFill; }
    const engine::MaterialPropertyBlock& GetMaskProperties() const { return m_propertyBlockMask; }

    // Every vertex of a group sharing one exact position gets the normalised sum of the group's
    // normals; a vertex alone keeps its own.
    static std::vector<engine::Vector3> SmoothNormals(std::span<const engine::Vector3> vertices,
                                                      std::span<const engine::Vector3> normals);

protected:
    void LateUpdate() override;

private:
    void SetUp();
    void PrepareMeshes();
    void UpdateMaterialProperties();
    void Draw();

    Mode m_outlineMode = Mode::OutlineAll;
    engine::Color m_outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_outlineWidth = 2.0f;
    bool m_recalculateNormals = false;
    std::vector<RenderData> m_renderDatas;
    bool m_updateMaterialsFlag = false;
    engine::MaterialPropertyBlock m_propertyBlockFill;
    engine::MaterialPropertyBlock m_propertyBlockMask;
    bool m_initialised = false;
};

std::span<const engine::EnumName<MeshOutline::Mode>> EnumNames(MeshOutline::Mode);

}  // namespace BNGameplay
