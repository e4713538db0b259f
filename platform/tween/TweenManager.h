#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "platform/tween/Tween.h"

namespace engine {

class Sequence;
class TweenState;

// The tweens of one world: owns every tween's state and steps the running ones in the frame's
// tween phase (AfterUpdate, order 100) by the frame's scaled time. Tweens made during the phase
// (from a callback) first step in the next frame's phase. Handles name a slot and its generation,
// so a handle to a freed tween names nothing.
class TweenManager : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 100;

    explicit TweenManager(World& world);
    ~TweenManager() override;
    static TweenManager& Of(World& world) { return world.Service<TweenManager>(); }

    // Takes a new tween and returns its handle; it waits for the next tween phase.
    Tween Add(std::unique_ptr<TweenState> state);
    // The state in this slot when the generation matches, else null.
    TweenState* Find(uint32_t slot, uint32_t generation) const;
    // Room for this many tweens and sequences (a hint).
    void Reserve(int tweens, int sequences);
    // Tweens and sequences running on their own (not counting the items of sequences).
    int ActiveCount() const;
    // Tells this manager apart from the managers of other worlds.
    uint64_t Serial() const { return m_serial; }

    void AfterUpdate() override;
    void Shutdown() override;

private:
    struct Slot {
        std::unique_ptr<TweenState> state;
        uint32_t generation = 1;
    };
    void Free(TweenState* state);
    void Compact();

    World& m_world;
    uint64_t m_serial;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<uint32_t> m_running;  // slots of top-level tweens, in creation order
};

}  // namespace engine
