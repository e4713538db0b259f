#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/ObjectId.h"

namespace engine {

class Object;

// The world's table of live objects: a slot per object, a generation per slot. Releasing a slot
// bumps its generation, so every id issued for the old occupant stops matching at once.
class ObjectTable {
public:
    explicit ObjectTable(uint32_t serial) : m_serial(serial) {}

    ObjectId Add(Object* object);
    void Release(ObjectId id);
    Object* Find(ObjectId id) const { return Matches(id) ? m_slots[id.index].object : nullptr; }
    uint32_t Serial() const { return m_serial; }
    size_t LiveCount() const { return m_slots.size() - m_free.size(); }
    // Every live object in slot order (a snapshot: safe to destroy while walking it).
    std::vector<Object*> Snapshot() const;

    // The table of the current world; Refs check against it.
    static bool IsLive(ObjectId id) { return s_current && s_current->Matches(id); }
    static ObjectTable* Current() { return s_current; }
    static void SetCurrent(ObjectTable* table) { s_current = table; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    bool Matches(ObjectId id) const {
        return id.world == m_serial && id.index < m_slots.size() &&
               m_slots[id.index].generation == id.generation && m_slots[id.index].object != nullptr;
    }

    uint32_t m_serial;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    inline static ObjectTable* s_current = nullptr;
};

}  // namespace engine
