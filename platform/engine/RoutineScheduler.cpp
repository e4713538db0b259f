#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// One counter for the whole process: a handle never names a later routine that reuses its slot, nor a
// routine of another scheduler.
std::atomic<std::uint64_t> s_nextSerial{1};

// Frame times are sums of float deltas; without a little slack 0.1 + 0.1 + 0.1 would fall short of 0.3
// and the wait would run a frame late. Far below any frame's length.
constexpr double TIME_TOLERANCE = 1e-5;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Marks a pass as running for its whole extent, so nothing re-enters a pass or compacts the order
// under it, whatever a routine's destructors call.
class PassScope {
public:
    explicit PassScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~PassScope() { m_flag = false; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    bool& m_flag;
};

}  // namespace

namespace detail {

bool SuspendRoutine(std::coroutine_handle<RoutinePromise> routine, const RoutineWait& wait) {
    RoutinePromise& promise = routine.promise();
    return promise.m_scheduler->Suspend(promise.m_slot, wait);
}

bool AwaitRoutine(std::coroutine_handle<RoutinePromise> parent, std::coroutine_handle<RoutinePromise> child) {
    RoutinePromise& promise = parent.promise();
    return promise.m_scheduler->AwaitChild(promise.m_slot, child);
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(std::uint64_t hostKey, Routine routine) {
    if (!routine.m_frame) throw Error("RoutineScheduler::Start needs a routine that has not started yet");
    const std::uint32_t slot = Allocate(hostKey, routine.m_frame);
    routine.m_frame = {};
    const RoutineHandle handle{slot, m_slots[slot].m_serial};
    Advance(slot);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const Entry entry{handle.m_slot, handle.m_serial};
    if (IsLive(entry) && !m_slots[entry.m_slot].m_stopping) StopChain(entry.m_slot);
}

void RoutineScheduler::StopAll(std::uint64_t hostKey) {
    if (!m_hostCounts.contains(hostKey)) return;
    for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        if (slot.m_serial != 0 && slot.m_host == hostKey && !slot.m_stopping) StopChain(i);
    }
}

void RoutineScheduler::Clear() {
    // Sweep again while a sweep stopped something: a destroyed routine's destructors may start another.
    for (bool stopped = true; stopped;) {
        stopped = false;
        for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].m_serial != 0 && !m_slots[i].m_stopping) {
                StopChain(i);
                stopped = true;
            }
        }
    }
    if (!m_inPass) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry entry{handle.m_slot, handle.m_serial};
    return IsLive(entry) && !m_slots[entry.m_slot].m_stopping;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& slot) {
        return slot.m_serial != 0 && !slot.m_stopping;
    }));
}

void RoutineScheduler::BeginFrame(const RoutineClock& clock) {
    CheckNotInside("BeginFrame");
    m_clock = clock;
}

void RoutineScheduler::ResumeFrame(const RoutineClock& clock) {
    CheckNotInside("ResumeFrame");
    if (clock.frameCount != m_clock.frameCount && !m_warnedClock) {
        m_warnedClock = true;
        Log::Warning("RoutineScheduler: BeginFrame was not called for frame " +
                     std::to_string(clock.frameCount) +
                     "; waits begun earlier in that frame were measured from the frame before");
    }
    m_clock = clock;
    ++m_passSerial;
    const PassScope pass(m_inPass);
    // Routines started during the pass are appended past `count`; their first step already ran.
    const std::size_t count = m_order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = m_order[i];
        if (!IsLive(entry) || !IsDue(m_slots[entry.m_slot])) continue;
        if (m_slots[entry.m_slot].m_wait == Wait::Until && !Poll(entry.m_slot)) continue;
        Advance(entry.m_slot);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    CheckNotInside("ResumeEndOfFrame");
    ++m_endSerial;
    if (m_endWaiters == 0) return;
    const PassScope pass(m_inPass);
    const std::size_t count = m_order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = m_order[i];
        if (!IsLive(entry)) continue;
        const Slot& slot = m_slots[entry.m_slot];
        if (slot.m_wait == Wait::EndOfFrame && !slot.m_busy && !slot.m_stopping && slot.m_mark < m_endSerial)
            Advance(entry.m_slot);
    }
    Compact();
}

bool RoutineScheduler::Suspend(std::uint32_t index, const detail::RoutineWait& wait) {
    Slot& slot = m_slots[index];
    if (slot.m_stopping) return true;  // stopped during this step: it ends at this co_await
    switch (wait.m_kind) {
        case detail::RoutineWaitKind::Frames:
            if (wait.m_frames <= 0) return false;
            slot.m_wait = Wait::Frames;
            slot.m_frameAt = m_clock.frameCount + static_cast<std::uint64_t>(wait.m_frames);
            break;
        case detail::RoutineWaitKind::Seconds:
        case detail::RoutineWaitKind::RealSeconds: {
            const bool scaled = wait.m_kind == detail::RoutineWaitKind::Seconds;
            slot.m_wait = scaled ? Wait::Seconds : Wait::RealSeconds;
            slot.m_frameAt = m_clock.frameCount;
            slot.m_timeAt = scaled ? m_clock.scaledTime : m_clock.realTime;
            slot.m_seconds = wait.m_seconds;
            break;
        }
        case detail::RoutineWaitKind::Until:
            if (!*wait.m_predicate) throw Error("WaitUntil needs a predicate");
            slot.m_wait = Wait::Until;
            slot.m_frameAt = m_clock.frameCount;
            slot.m_predicate = wait.m_predicate;
            break;
        case detail::RoutineWaitKind::EndOfFrame:
            slot.m_wait = Wait::EndOfFrame;
            slot.m_mark = m_endSerial;
            ++m_endWaiters;
            return true;
    }
    slot.m_mark = m_passSerial;
    return true;
}

bool RoutineScheduler::AwaitChild(std::uint32_t parentIndex,
                                  std::coroutine_handle<RoutinePromise> childFrame) {
    if (!childFrame) throw Error("co_await of a Routine that is empty or already started");
    Routine owner{childFrame};  // frees the frame if it never gets a slot
    if (m_slots[parentIndex].m_stopping) return true;
    const std::uint32_t childIndex = Allocate(m_slots[parentIndex].m_host, childFrame);
    owner.m_frame = {};
    Slot& parent = m_slots[parentIndex];
    parent.m_child = childIndex;
    parent.m_wait = Wait::Child;
    m_slots[childIndex].m_parent = parentIndex;

    // The child's first step runs now. A child that ended by failing or being stopped took the parent
    // with it (marked stopping, as the parent is on the stack), so only a normal end goes on at once.
    const Outcome outcome = Step(childIndex).m_outcome;
    Slot& after = m_slots[parentIndex];
    if (after.m_stopping || outcome != Outcome::Finished) return true;
    after.m_wait = Wait::Running;
    return false;
}

std::uint32_t RoutineScheduler::Allocate(std::uint64_t host, std::coroutine_handle<RoutinePromise> frame) {
    // Ordered so that a failed allocation leaves nothing half made (the caller still owns the frame).
    if (m_free.empty()) {
        m_slots.emplace_back();
        m_free.reserve(m_slots.size());  // Destroy's push_back then never allocates
        m_free.push_back(static_cast<std::uint32_t>(m_slots.size() - 1));
    }
    const std::uint32_t index = m_free.back();
    const std::uint64_t serial = s_nextSerial.fetch_add(1, std::memory_order_relaxed);
    m_order.push_back({index, serial});
    ++m_hostCounts[host];
    m_free.pop_back();

    Slot& slot = m_slots[index];
    slot = Slot{};
    slot.m_frame = frame;
    slot.m_serial = serial;
    slot.m_host = host;
    frame.promise().m_scheduler = this;
    frame.promise().m_slot = index;
    return index;
}

RoutineScheduler::StepResult RoutineScheduler::Step(std::uint32_t index) {
    std::coroutine_handle<RoutinePromise> frame;
    {
        Slot& slot = m_slots[index];
        if (slot.m_wait == Wait::EndOfFrame) --m_endWaiters;
        slot.m_wait = Wait::Running;
        slot.m_busy = true;
        frame = slot.m_frame;
    }
    ++m_busyDepth;
    frame.resume();
    --m_busyDepth;

    // A busy slot is never freed, so it still holds this routine; `m_slots` may have moved, though.
    Slot& slot = m_slots[index];
    slot.m_busy = false;
    if (!frame.done()) {
        if (!slot.m_stopping) return {Outcome::Suspended, {}};
        Destroy(index);
        return {Outcome::Ended, {}};
    }
    if (frame.promise().m_exception) {
        Log::Error("Routine of host " + std::to_string(slot.m_host) +
                   " failed: " + Describe(frame.promise().m_exception));
        StopChain(index);  // it and every routine awaiting it
        return {Outcome::Ended, {}};
    }
    const bool stopped = slot.m_stopping;
    const Entry parent =
        slot.m_parent == NO_SLOT ? Entry{NO_SLOT, 0} : Entry{slot.m_parent, m_slots[slot.m_parent].m_serial};
    Destroy(index);
    return {stopped ? Outcome::Ended : Outcome::Finished, parent};
}

void RoutineScheduler::Advance(std::uint32_t index) {
    // A child that ends resumes its parent at once, which may end and resume its own parent.
    for (;;) {
        const StepResult result = Step(index);
        if (result.m_outcome != Outcome::Finished || !IsLive(result.m_parent)) return;
        const Slot& parent = m_slots[result.m_parent.m_slot];
        if (parent.m_stopping || parent.m_busy || parent.m_wait != Wait::Child) return;
        index = result.m_parent.m_slot;
    }
}

bool RoutineScheduler::IsDue(const Slot& slot) const {
    if (slot.m_busy || slot.m_stopping) return false;
    switch (slot.m_wait) {
        case Wait::Frames:
            return slot.m_mark < m_passSerial && m_clock.frameCount >= slot.m_frameAt;
        case Wait::Seconds:
            return slot.m_mark < m_passSerial && m_clock.frameCount > slot.m_frameAt &&
                   m_clock.scaledTime - slot.m_timeAt >= slot.m_seconds - TIME_TOLERANCE;
        case Wait::RealSeconds:
            return slot.m_mark < m_passSerial && m_clock.frameCount > slot.m_frameAt &&
                   m_clock.realTime - slot.m_timeAt >= slot.m_seconds - TIME_TOLERANCE;
        case Wait::Until:
            return slot.m_mark < m_passSerial && m_clock.frameCount > slot.m_frameAt;
        case Wait::Running:
        case Wait::EndOfFrame:
        case Wait::Child:
            return false;
    }
    return false;
}

bool RoutineScheduler::Poll(std::uint32_t index) {
    const std::function<bool()>* predicate = m_slots[index].m_predicate;
    m_slots[index].m_busy = true;  // the predicate lives in the routine's frame: keep the frame alive
    ++m_busyDepth;
    bool ready = false;
    std::exception_ptr error;
    try {
        ready = (*predicate)();
    } catch (...) {
        error = std::current_exception();
    }
    --m_busyDepth;

    Slot& slot = m_slots[index];
    slot.m_busy = false;
    if (slot.m_stopping) {
        Destroy(index);
        return false;
    }
    if (error) {
        Log::Error("Routine of host " + std::to_string(slot.m_host) +
                   " failed in WaitUntil: " + Describe(error));
        StopChain(index);
        return false;
    }
    return ready;
}

void RoutineScheduler::StopChain(std::uint32_t index) {
    while (m_slots[index].m_parent != NO_SLOT) index = m_slots[index].m_parent;
    if (m_slots[index].m_child == NO_SLOT) {  // the usual chain of one: no list needed
        m_slots[index].m_stopping = true;
        if (!m_slots[index].m_busy) Destroy(index);
        return;
    }
    // Mark the whole chain before tearing any of it down: a destroyed routine's destructors may call
    // back in, and must see the rest as stopped.
    std::vector<Entry> chain;
    for (std::uint32_t i = index; i != NO_SLOT; i = m_slots[i].m_child) {
        m_slots[i].m_stopping = true;
        chain.push_back({i, m_slots[i].m_serial});
    }
    // Innermost first, as a call stack unwinds. Routines on the stack go when they suspend.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (IsLive(*it) && !m_slots[it->m_slot].m_busy) Destroy(it->m_slot);
}

void RoutineScheduler::Destroy(std::uint32_t index) {
    Slot& slot = m_slots[index];
    const std::coroutine_handle<RoutinePromise> frame = slot.m_frame;
    if (slot.m_parent != NO_SLOT) m_slots[slot.m_parent].m_child = NO_SLOT;
    if (slot.m_child != NO_SLOT) m_slots[slot.m_child].m_parent = NO_SLOT;
    if (slot.m_wait == Wait::EndOfFrame) --m_endWaiters;
    if (const auto host = m_hostCounts.find(slot.m_host); host != m_hostCounts.end() && --host->second == 0)
        m_hostCounts.erase(host);
    slot = Slot{};
    m_free.push_back(index);
    ++m_staleEntries;
    // Last: the routine's destructors may call back in, and the slot is already free and consistent.
    frame.destroy();
}

bool RoutineScheduler::IsLive(Entry entry) const {
    return entry.m_serial != 0 && entry.m_slot < m_slots.size() &&
           m_slots[entry.m_slot].m_serial == entry.m_serial;
}

void RoutineScheduler::CheckNotInside(const char* what) const {
    if (m_busyDepth > 0 || m_inPass)
        throw Error(std::string("RoutineScheduler::") + what + " called from inside a routine or a pass");
}

void RoutineScheduler::Compact() {
    if (m_staleEntries == 0) return;
    std::erase_if(m_order, [this](const Entry& entry) { return !IsLive(entry); });
    m_staleEntries = 0;
}

}  // namespace engine
