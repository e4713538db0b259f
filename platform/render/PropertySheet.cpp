/*
 * Keeps one entry per id in a vector sorted by id, so lookups are binary searches. The setters go
 * through Slot, which finds or inserts the entry and fixes its kind, and then fill in the payload;
 * erasing keeps the order intact.
 */
#include "platform/render/PropertySheet.h"

#include <algorithm>

#include "platform/render/Texture2D.h"

namespace engine {

// The returned reference points into m_entries, so use it before the next insertion or removal.
PropertySheet::Entry& PropertySheet::Slot(int id, Kind kind) {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const Entry& e, int key) { return e.id < key; });
    if (it == m_entries.end() || it->id != id) {
        // Inserting at the lower bound keeps the order: with ids 3 and 9, id 5 goes in before 9.
        it = m_entries.insert(it, Entry{});
        it->id = id;
    }
    // A property set with another kind takes the new kind (a colour set on a float, say).
    if (it->kind != kind) {
        // Releases what the old kind held, so a former texture is not kept alive by a float entry.
        it->texture.reset();
        it->array.reset();
        it->kind = kind;
    }
    return *it;
}

void PropertySheet::SetFloat(int id, float value) {
    Slot(id, Kind::Float).value = Vector4(value, 0.0f, 0.0f, 0.0f);
}

void PropertySheet::SetVector(int id, Vector4 value) {
    Slot(id, Kind::Vector).value = value;
}

void PropertySheet::SetTexture(int id, std::shared_ptr<Texture2D> texture, Vector4 fallback) {
    Entry& entry = Slot(id, Kind::Texture);
    entry.texture = std::move(texture);
    entry.value = fallback;
}

void PropertySheet::SetVectorArray(int id, std::vector<Vector4> values) {
    // A fresh array is made instead of editing the old one, which copies of this sheet may still
    // share.
    Slot(id, Kind::VectorArray).array = std::make_shared<const std::vector<Vector4>>(std::move(values));
}

void PropertySheet::SetVectorArray(int id, std::shared_ptr<const std::vector<Vector4>> values) {
    Slot(id, Kind::VectorArray).array = std::move(values);
}

const PropertySheet::Entry* PropertySheet::Find(int id) const {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                     [](const Entry& e, int key) { return e.id < key; });
    return it != m_entries.end() && it->id == id ? &*it : nullptr;
}

void PropertySheet::Remove(int id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

}  // namespace engine
