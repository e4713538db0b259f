/*
 * Hands out ids made of world serial, slot index and generation, and reuses freed slots, most
 * recently freed first.
 */
#include "platform/engine/ObjectTable.h"

#include "platform/engine/Error.h"

namespace engine {

ObjectId ObjectTable::Add(Object* object) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        if (m_slots.size() >= UINT32_MAX) throw Error("object table is full");
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[index].object = object;
    // If slot 5 is released at generation 1, its next occupant gets generation 2, so the old id no
    // longer matches.
    return ObjectId{m_serial, index, m_slots[index].generation};
}

void ObjectTable::Release(ObjectId id) {
    // A stale id or a second release does nothing, so a slot is never queued twice.
    if (!Matches(id)) return;
    Slot& slot = m_slots[id.index];
    slot.object = nullptr;
    // A slot whose generation would wrap is retired rather than risk reviving an old id.
    if (++slot.generation != 0) m_free.push_back(id.index);
}

std::vector<Object*> ObjectTable::Snapshot() const {
    std::vector<Object*> out;
    out.reserve(LiveCount());
    for (const Slot& slot : m_slots) {
        if (slot.object) out.push_back(slot.object);
    }
    return out;
}

}  // namespace engine
