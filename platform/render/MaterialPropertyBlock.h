#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/PropertySheet.h"

namespace engine {

class Texture2D;

// Values that override a material's for one draw call, one renderer or one instanced batch. A draw
// takes the values the block holds at the call: later changes reach only later draws (the block
// shares its values with queued draws until it is changed, so passing it costs no copy).
class MaterialPropertyBlock {
public:
    MaterialPropertyBlock();

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(int id, Vector4 value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value);
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    void SetTexture(int id, std::shared_ptr<Texture2D> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    std::vector<Vector4> GetVectorArray(int id) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    bool HasProperty(int id) const { return m_sheet->Has(id); }

    void Clear();
    bool IsEmpty() const { return m_sheet->Empty(); }
    // The values as they are now, kept unchanged by later changes of the block.
    std::shared_ptr<const PropertySheet> Snapshot() const { return m_sheet; }

private:
    PropertySheet& Writable();
    std::shared_ptr<PropertySheet> m_sheet;
};

}  // namespace engine
