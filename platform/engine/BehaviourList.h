#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours one callback of the frame walks, in execution order (type order, then creation).
// Adds made during a pass wait for the next pass; removals take effect at once.
class BehaviourList {
public:
    enum Kind { UPDATE = 0, LATE_UPDATE = 1, FIXED_UPDATE = 2, KIND_COUNT = 3 };

    explicit BehaviourList(Kind kind) : m_kind(kind) {}
    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    // Calls `call(behaviour)` for every member; removal during the pass is safe.
    template <class F>
    void ForEach(F&& call) {
        Merge();
        ++m_walking;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (Behaviour* b = m_entries[i].behaviour) call(b);
        }
        --m_walking;
    }
    size_t Size() const { return m_entries.size() + m_pending.size() - m_holes; }

private:
    struct Entry {
        Behaviour* behaviour;
        int order;
        uint64_t sequence;
    };
    void Merge();
    int32_t& SlotOf(Behaviour* behaviour) const;

    Kind m_kind;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    size_t m_holes = 0;
    int m_walking = 0;
};

}  // namespace engine
