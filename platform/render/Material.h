#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/RenderState.h"

namespace engine {

class Shader;
class Texture2D;

// A shader with property values and render state. Loaded from `<path>.material.json` it is a
// shared asset (every renderer naming it sees a change); a renderer's own copy comes from
// RendererComponent::GetMaterial, and `std::make_shared<Material>(*other)` copies one in code.
// Reading a property the material has not set gives the shader's default (or 0 / clear / none).
class Material : public Asset {
public:
    // The main colour and texture properties.
    static constexpr std::string_view MAIN_COLOR = "_BaseColor";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of the values, state and shader with its own identity; the name is kept.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Never null: the placeholder shader stands in for a missing one.
    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    void SetShader(std::shared_ptr<Shader> shader);
    int GetRenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue);
    const RenderState& GetRenderState() const { return m_state; }
    void SetRenderState(const RenderState& state);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(int id, Vector4 value);
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    // Empty when unset.
    std::vector<Vector4> GetVectorArray(int id) const;
    std::vector<Vector4> GetVectorArray(std::string_view name) const;
    void SetTexture(int id, std::shared_ptr<Texture2D> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    // Set on the material or declared by its shader.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    Color GetMainColor() const { return GetColor(MAIN_COLOR); }
    void SetMainColor(Color color) { SetColor(MAIN_COLOR, color); }
    std::shared_ptr<Texture2D> GetMainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    const PropertySheet& Properties() const { return m_properties; }
    // The material's value, else the shader's default, else null.
    const PropertySheet::Entry* FindProperty(int id) const;

    std::uint64_t Uid() const { return m_uid; }
    // Grows with every change.
    std::uint64_t Version() const { return m_version; }

private:
    std::string m_name;
    std::shared_ptr<Shader> m_shader;
    int m_renderQueue = RENDER_QUEUE_GEOMETRY;
    RenderState m_state;
    PropertySheet m_properties;
    std::uint64_t m_uid;
    std::uint64_t m_version = 1;
};

}  // namespace engine
