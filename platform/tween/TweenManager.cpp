/*
 * Keeps tween states in reusable slots and steps the top-level ones once per frame. Add fills a
 * slot and lists it in m_running; AfterUpdate steps that list, and Compact then drops what ended.
 * Stepping never frees a state: ends and kills are only flagged, and Free runs after the loop. A
 * sequence's items leave m_running but keep their slots until the sequence is freed.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenState.h"

namespace engine {

namespace {
// Starts at 1 because a default handle holds 0, which Resolve treats as naming nothing.
std::atomic<uint64_t> s_nextSerial{1};
}

TweenManager::TweenManager(World& world) : m_world(world), m_serial(s_nextSerial.fetch_add(1)) {
    m_world.AddSystem(this, ORDER);
}

TweenManager::~TweenManager() {
    m_world.RemoveSystem(this);
}

Tween TweenManager::Add(std::unique_ptr<TweenState> state) {
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    // The state must know its slot, since Free gets only state pointers and finds the slots
    // through them.
    state->SetSlot(slot);
    m_slots[slot].state = std::move(state);
    m_running.push_back(slot);
    return Tween(m_serial, slot, m_slots[slot].generation);
}

TweenState* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= m_slots.size() || m_slots[slot].generation != generation) return nullptr;
    return m_slots[slot].state.get();
}

void TweenManager::Reserve(int tweens, int sequences) {
    // Negative counts become 0 before the cast; cast directly, -1 would turn into a huge size.
    const size_t total =
        static_cast<size_t>(std::max(0, tweens)) + static_cast<size_t>(std::max(0, sequences));
    m_slots.reserve(total);
    m_running.reserve(total);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t slot : m_running) {
        const TweenState* state = m_slots[slot].state.get();
        if (state && !state->Parent() && !state->IsFinished() && !state->IsKilled()) ++count;
    }
    return count;
}

void TweenManager::AfterUpdate() {
    const double dt = static_cast<double>(m_world.Time().deltaTime);
    // Only the tweens that existed when the phase began; later ones wait for the next frame.
    const size_t count = m_running.size();
    // Goes by index because a callback may add tweens, which can reallocate both m_running and
    // m_slots. The state pointer stays valid through that, as the slots hold the states by
    // unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        TweenState* state = m_slots[m_running[i]].state.get();
        if (!state || state->Parent() || state->IsFinished() || state->IsKilled()) continue;
        try {
            double leftover = 0.0;
            // A step can stop because its target or linked object is gone, with no kill flag set.
            // Kill sets it here, so that Compact frees the tween and later steps skip it.
            if (state->Step(dt, leftover) == TweenState::StepResult::Stopped) state->Kill();
        } catch (const std::exception& e) {
            Log::Error(std::string("a tween failed and was killed: ") + e.what());
            state->Kill();
        } catch (...) {
            Log::Error("a tween failed and was killed: unknown exception");
            state->Kill();
        }
    }
    Compact();
}

void TweenManager::Compact() {
    std::vector<uint32_t> keep;
    keep.reserve(m_running.size());
    for (uint32_t slot : m_running) {
        TweenState* state = m_slots[slot].state.get();
        if (!state) continue;
        // Only the list entry goes. The slot stays filled, so the item's handle still resolves
        // while the sequence runs it.
        if (state->Parent()) continue;  // now an item of a sequence
        if (state->IsFinished() || state->IsKilled()) {
            Free(state);
            continue;
        }
        keep.push_back(slot);
    }
    m_running = std::move(keep);
}

// The owned items are collected before anything is reset, because the list of them lives in the
// sequence's state. Each slot's generation goes up before reuse: a handle with generation 1 no
// longer matches once the slot holds 2.
void TweenManager::Free(TweenState* state) {
    std::vector<TweenState*> owned{state};
    state->CollectOwned(owned);
    for (TweenState* item : owned) {
        Slot& slot = m_slots[item->Slot()];
        ++slot.generation;
        m_freeSlots.push_back(item->Slot());
        slot.state.reset();
    }
}

void TweenManager::Shutdown() {
    // Callbacks may hold references into the world's objects: drop them with the objects. The
    // generations move on, so no handle of a dropped tween can name a later one.
    std::vector<std::unique_ptr<TweenState>> dropped;
    // Every slot is put back in the loop below, so entries left here would list a slot twice and
    // give it to two tweens.
    m_freeSlots.clear();
    for (uint32_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (slot.state) {
            // Empty slots need no increase, since Free already raised their generation when they
            // were emptied.
            ++slot.generation;
            dropped.push_back(std::move(slot.state));
        }
        m_freeSlots.push_back(i);
    }
    m_running.clear();
    // The states are destroyed last, when the slots and lists are already consistent, so code run
    // by the destruction of a captured object meets an empty manager.
    dropped.clear();
}

}  // namespace engine
