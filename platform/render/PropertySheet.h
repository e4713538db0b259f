#pragma once
#include <memory>
#include <vector>

#include "platform/math/Vector4.h"

namespace engine {

class Texture2D;

// Shader property values by property id (Shader::PropertyToID): floats, vectors (colours are
// vectors r, g, b, a), textures and vector arrays. Kept sorted by id; arrays are shared between
// copies until one of them replaces its array, so copying a sheet is cheap.
class PropertySheet {
public:
    enum class Kind : unsigned char { Float, Vector, Texture, VectorArray };
    struct Entry {
        int id = 0;
        Kind kind = Kind::Float;
        Vector4 value;  // a float is value.x
        std::shared_ptr<Texture2D> texture;
        std::shared_ptr<const std::vector<Vector4>> array;
    };

    void SetFloat(int id, float value);
    void SetVector(int id, Vector4 value);
    // A null texture stands for the shader's default texture for the property; `fallback` is the
    // colour of that default (white, black or gray), kept in the entry's value.
    void SetTexture(int id, std::shared_ptr<Texture2D> texture, Vector4 fallback = Vector4(1, 1, 1, 1));
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetVectorArray(int id, std::shared_ptr<const std::vector<Vector4>> values);

    // Null when the sheet has no value for the id.
    const Entry* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    Entry& Slot(int id, Kind kind);
    std::vector<Entry> m_entries;
};

}  // namespace engine
