/*
 * Keeps a shader, render state and a sheet of property values, and answers property reads from
 * them. The name overloads turn a name into an id with Shader::PropertyToID and call the id
 * overload, which does the work. Property setters write to m_properties and raise m_version, so a
 * holder of an earlier Version can tell that values have changed. Getters go through FindProperty,
 * then check the kind of the entry before they use it.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

Material::Material() : m_shader(Shader::Placeholder()), m_uid(NextRenderUid()) {}

// The delegated constructor supplies the uid and the placeholder shader first. SetShader then
// deals with a null argument and takes the version from 1 to 2.
Material::Material(std::shared_ptr<Shader> shader) : Material() {
    SetShader(std::move(shader));
}

// The copy takes a new uid, and its m_version starts at 1 again whatever number the source had
// reached. Versions are therefore comparable only between materials with the same uid.
Material::Material(const Material& other)
    : Asset(other),
      m_name(other.m_name),
      m_shader(other.m_shader),
      m_renderQueue(other.m_renderQueue),
      m_state(other.m_state),
      m_properties(other.m_properties),
      m_uid(NextRenderUid()) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // FindProperty and SetTexture dereference m_shader without a test, so null must be replaced
    // here.
    m_shader = shader ? std::move(shader) : Shader::Placeholder();
    ++m_version;
}

void Material::SetRenderQueue(int queue) {
    m_renderQueue = queue;
    ++m_version;
}

void Material::SetRenderState(const RenderState& state) {
    m_state = state;
    ++m_version;
}

const PropertySheet::Entry* Material::FindProperty(int id) const {
    // An entry of the material ends the search whatever its kind. If an id holds a texture here
    // and a float in the shader's defaults, GetFloat gives 0, not the shader's float.
    if (const auto* entry = m_properties.Find(id)) return entry;
    return m_shader->Defaults().Find(id);
}

void Material::SetFloat(int id, float value) {
    m_properties.SetFloat(id, value);
    ++m_version;
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(int id) const {
    const auto* entry = FindProperty(id);
    // A float is the x component of the entry, so a value of (2, 3, 4, 5) reads as 2.
    return entry && entry->kind != PropertySheet::Kind::Texture &&
                   entry->kind != PropertySheet::Kind::VectorArray
               ? entry->value.x
               : 0.0f;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetVector(int id, Vector4 value) {
    m_properties.SetVector(id, value);
    ++m_version;
}
void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 Material::GetVector(int id) const {
    const auto* entry = FindProperty(id);
    return entry && entry->kind != PropertySheet::Kind::Texture &&
                   entry->kind != PropertySheet::Kind::VectorArray
               ? entry->value
               : Vector4();
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

void Material::SetColor(int id, Color value) {
    // SetVector raises the version, so this must not raise it again.
    SetVector(id, Vector4(value.r, value.g, value.b, value.a));
}
void Material::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

void Material::SetVectorArray(int id, std::vector<Vector4> values) {
    m_properties.SetVectorArray(id, std::move(values));
    ++m_version;
}
void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    SetVectorArray(Shader::PropertyToID(name), std::move(values));
}
std::vector<Vector4> Material::GetVectorArray(int id) const {
    const auto* entry = FindProperty(id);
    // The caller gets a copy of the list, and changing that copy does not touch the material.
    return entry && entry->kind == PropertySheet::Kind::VectorArray && entry->array ? *entry->array
                                                                                    : std::vector<Vector4>();
}
std::vector<Vector4> Material::GetVectorArray(std::string_view name) const {
    return GetVectorArray(Shader::PropertyToID(name));
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> texture) {
    // The default is looked up in the shader that is set at this moment. It counts only if the
    // shader declares the id as a texture; otherwise four ones go to the sheet with the texture.
    const auto* fallback = m_shader->Defaults().Find(id);
    m_properties.SetTexture(
        id, std::move(texture),
        fallback && fallback->kind == PropertySheet::Kind::Texture ? fallback->value : Vector4(1, 1, 1, 1));
    ++m_version;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const auto* entry = FindProperty(id);
    return entry && entry->kind == PropertySheet::Kind::Texture ? entry->texture : nullptr;
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

bool Material::HasProperty(int id) const {
    return FindProperty(id) != nullptr;
}
bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

}  // namespace engine
