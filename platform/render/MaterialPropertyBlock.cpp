/*
 * Holds a set of property values in a shared sheet that is copied only when it is changed while
 * somebody else holds it. Setters reach the sheet through Writable, and getters read it directly.
 * Reads look at this block alone, so an id it lacks gives zero or nothing, not the value of a
 * material or shader.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

// The block starts with an empty sheet because the getters dereference m_sheet without a test.
MaterialPropertyBlock::MaterialPropertyBlock() : m_sheet(std::make_shared<PropertySheet>()) {}

PropertySheet& MaterialPropertyBlock::Writable() {
    // A queued draw still holds these values: change a copy.
    if (m_sheet.use_count() > 1) m_sheet = std::make_shared<PropertySheet>(*m_sheet);
    return *m_sheet;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Writable().SetFloat(id, value);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, Vector4 value) {
    Writable().SetVector(id, value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, Color value) {
    SetVector(id, Vector4(value.r, value.g, value.b, value.a));
}
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVectorArray(int id, std::vector<Vector4> values) {
    Writable().SetVectorArray(id, std::move(values));
}
void MaterialPropertyBlock::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    SetVectorArray(Shader::PropertyToID(name), std::move(values));
}
void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture2D> texture) {
    Writable().SetTexture(id, std::move(texture));
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

float MaterialPropertyBlock::GetFloat(int id) const {
    const auto* entry = m_sheet->Find(id);
    return entry ? entry->value.x : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const auto* entry = m_sheet->Find(id);
    return entry ? entry->value : Vector4();
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}
std::vector<Vector4> MaterialPropertyBlock::GetVectorArray(int id) const {
    const auto* entry = m_sheet->Find(id);
    // An entry that is not an array has no list to point to, so the pointer is tested as well as
    // the entry.
    return entry && entry->array ? *entry->array : std::vector<Vector4>();
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(int id) const {
    const auto* entry = m_sheet->Find(id);
    return entry ? entry->texture : nullptr;
}

void MaterialPropertyBlock::Clear() {
    // Going through Writable keeps the values of earlier snapshots, which a direct clear would
    // empty.
    Writable().Clear();
}

}  // namespace engine
