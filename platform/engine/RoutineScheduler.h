#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineClock.h"
#include "platform/engine/RoutineHandle.h"

namespace engine {

// Runs routines: the first step inside Start, then at most one step per satisfied wait in each pass.
// Each routine belongs to a host (an opaque key, e.g. the component that started it); a routine's
// children (routines it awaits) belong to the same host.
//
// The host's frame calls, in order: BeginFrame (as soon as the frame's clock is set, before anything
// can start or await a routine), ResumeFrame (after Update) and ResumeEndOfFrame (last). Waits begun at
// any moment measure from the clock of the frame they were begun in.
//
// Stopping (Stop, StopAll, Clear) is silent: the coroutine frame is destroyed, so its locals'
// destructors run, and nothing else of it runs. A routine and the routines it awaits or that await it
// form one chain, stopped as a whole whichever member is named. A routine stopped while it is running
// (it stopped itself or its host) runs on to its next co_await and ends there.
//
// A step that throws ends its routine and every routine awaiting it; the exception is logged once
// (Log::Error) and never reaches the caller of Start or of a pass.
//
// Single-threaded. Must not be destroyed from inside one of its own routines.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. Always returns a valid handle, also when the routine ended during
    // that step (IsRunning is then false). Throws Error for a Routine that is empty or already started.
    RoutineHandle Start(std::uint64_t hostKey, Routine routine);
    // No-op for the empty handle and for routines that have ended.
    void Stop(RoutineHandle handle);
    void StopAll(std::uint64_t hostKey);
    // Stops every routine.
    void Clear();

    bool IsRunning(RoutineHandle handle) const;
    // Routines that are running, children included; stopped ones still on the call stack excluded.
    std::size_t RunningCount() const;

    void BeginFrame(const RoutineClock& clock);
    // Resumes routines waiting for frames, seconds, real seconds, a predicate, or a child that ended.
    // Routines started or re-suspended during the pass wait at least for the next one.
    void ResumeFrame(const RoutineClock& clock);
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    enum class Wait : std::uint8_t { Running, Frames, Seconds, RealSeconds, Until, EndOfFrame, Child };
    enum class Outcome : std::uint8_t { Suspended, Finished, Ended };
    static constexpr std::uint32_t NO_SLOT = 0xffffffffu;

    struct Slot {
        std::coroutine_handle<RoutinePromise> m_frame;
        std::uint64_t m_serial = 0;  // 0 while the slot is free
        std::uint64_t m_host = 0;
        std::uint32_t m_parent = NO_SLOT;  // the routine awaiting this one
        std::uint32_t m_child = NO_SLOT;   // the routine this one awaits
        Wait m_wait = Wait::Running;
        bool m_busy = false;          // on the call stack: being resumed, or its predicate is running
        bool m_stopping = false;      // stopped while busy: torn down once it is off the stack
        std::uint64_t m_mark = 0;     // serial of the pass (or end-of-frame pass) the wait began in
        std::uint64_t m_frameAt = 0;  // frame the wait began in; for frame waits, the frame awaited
        double m_timeAt = 0.0;        // scaled or real time the wait began at
        double m_seconds = 0.0;
        const std::function<bool()>* m_predicate = nullptr;
    };
    struct Entry {
        std::uint32_t m_slot;
        std::uint64_t m_serial;
    };
    struct StepResult {
        Outcome m_outcome;
        Entry m_parent;  // of a routine that finished normally
    };

    friend bool detail::SuspendRoutine(std::coroutine_handle<RoutinePromise>, const detail::RoutineWait&);
    friend bool detail::AwaitRoutine(std::coroutine_handle<RoutinePromise>,
                                     std::coroutine_handle<RoutinePromise>);

    bool Suspend(std::uint32_t slot, const detail::RoutineWait& wait);
    bool AwaitChild(std::uint32_t parent, std::coroutine_handle<RoutinePromise> child);

    std::uint32_t Allocate(std::uint64_t host, std::coroutine_handle<RoutinePromise> frame);
    StepResult Step(std::uint32_t slot);
    void Advance(std::uint32_t slot);
    bool IsDue(const Slot& slot) const;
    bool Poll(std::uint32_t slot);
    void StopChain(std::uint32_t slot);
    void Destroy(std::uint32_t slot);
    bool IsLive(Entry entry) const;
    void CheckNotInside(const char* what) const;
    void Compact();

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::vector<Entry> m_order;  // routines in start order; entries of ended ones dropped after passes
    std::unordered_map<std::uint64_t, std::uint32_t> m_hostCounts;  // lets StopAll skip hosts with none
    RoutineClock m_clock;
    std::uint64_t m_passSerial = 0;
    std::uint64_t m_endSerial = 0;
    std::size_t m_endWaiters = 0;
    std::size_t m_staleEntries = 0;
    int m_busyDepth = 0;
    bool m_inPass = false;
    bool m_warnedClock = false;
};

}  // namespace engine
