/*
 * Keeps behaviours sorted for a frame pass while letting them join or leave during it. Add queues
 * into a pending list, Remove blanks an entry, and Merge, run at the start of ForEach, applies
 * both when no pass is under way. Each behaviour stores its own slot, so finding its entry needs
 * no search.
 */
#include "platform/engine/BehaviourList.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRecord.h"

namespace engine {

namespace {
// A slot >= 0 is an index into the entries; <= -2 an index into the pending adds; -1 is absent.
constexpr int32_t ABSENT = -1;
// Index 0 becomes -2 and index 3 becomes -5, which keeps clear of -1; PendingIndex reverses it.
int32_t PendingSlot(size_t index) {
    return -2 - static_cast<int32_t>(index);
}
size_t PendingIndex(int32_t slot) {
    return static_cast<size_t>(-2 - slot);
}
bool Before(const auto& a, const auto& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}
}  // namespace

int32_t& BehaviourList::SlotOf(Behaviour* behaviour) const {
    return behaviour->m_listSlot[m_kind];
}

void BehaviourList::Add(Behaviour* behaviour) {
    int32_t& slot = SlotOf(behaviour);
    if (slot != ABSENT) return;
    slot = PendingSlot(m_pending.size());
    m_pending.push_back({behaviour, behaviour->GetTypeRecord().executionOrder, behaviour->m_sequence});
}

void BehaviourList::Remove(Behaviour* behaviour) {
    int32_t& slot = SlotOf(behaviour);
    if (slot == ABSENT) return;
    if (slot >= 0) {
        // Blanked, not erased, because erasing would shift the entries that other slots and a
        // running pass index into.
        m_entries[static_cast<size_t>(slot)].behaviour = nullptr;
    } else {
        m_pending[PendingIndex(slot)].behaviour = nullptr;
    }
    ++m_holes;
    slot = ABSENT;
}

void BehaviourList::Merge() {
    // A nested pass must not reorder entries under the outer one, so merging waits until no walk
    // is active.
    if (m_walking > 0 || (m_holes == 0 && m_pending.empty())) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.behaviour == nullptr; });
    bool sorted = true;
    for (const Entry& e : m_pending) {
        if (!e.behaviour) continue;
        // Sorting is skipped while every addition belongs after the current last entry, as when
        // behaviours of one order arrive in creation order.
        if (!m_entries.empty() && !Before(m_entries.back(), e)) sorted = false;
        m_entries.push_back(e);
    }
    m_pending.clear();
    m_holes = 0;
    if (!sorted) std::stable_sort(m_entries.begin(), m_entries.end(), Before<Entry, Entry>);
    // Erasing, appending and sorting move entries, so every slot is rewritten; former pending
    // slots become plain indices here.
    for (size_t i = 0; i < m_entries.size(); ++i) SlotOf(m_entries[i].behaviour) = static_cast<int32_t>(i);
}

}  // namespace engine
