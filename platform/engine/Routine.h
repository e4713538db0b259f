#pragma once
// Routines: work spread over frames, written as C++20 coroutines and run by a RoutineScheduler.
//
//   engine::Routine Flash(engine::Ref<Sprite> sprite, int times) {  // parameters by value
//       for (int i = 0; i < times; ++i) {
//           sprite->SetVisible(false);
//           co_await engine::WaitForSeconds{0.1f};  // scaled time; frozen while paused
//           sprite->SetVisible(true);
//           co_await engine::NextFrame{};
//       }
//   }
//   engine::Routine Intro(engine::Ref<Sprite> sprite) {
//       co_await Flash(sprite, 3);                     // child: its first step runs here, at once;
//       co_await engine::WaitUntil{[sprite] { ... }};  // we continue once it has ended
//   }
//   scheduler.Start(hostKey, Intro(sprite));  // the first step runs inside Start
//
// Waits: WaitForSeconds{s} (scaled time), WaitForSecondsRealtime{s} (unscaled time), WaitForFrames{n},
// NextFrame{}, WaitForEndOfFrame{}, WaitUntil{predicate} and another Routine. Calling a routine
// function runs nothing: the returned Routine starts when it is handed to Start or awaited, and a
// Routine dropped unstarted is destroyed without running.
//
// Take every coroutine parameter by value. A routine outlives the statement that created it, so a
// reference (or string_view, span, pointer to a local) parameter dangles as soon as the caller's
// object is gone. For the same reason a coroutine lambda must not capture: its captures die with the
// lambda object, while the routine keeps running; pass what it needs as by-value parameters. A member
// routine may use `this` because the host stops its routines before it goes away.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;
class RoutinePromise;
class RoutineScheduler;

namespace detail {

enum class RoutineWaitKind : std::uint8_t { Frames, Seconds, RealSeconds, Until, EndOfFrame };

// What a suspending routine waits for, handed from the awaitables to the scheduler running it.
struct RoutineWait {
    RoutineWaitKind m_kind = RoutineWaitKind::Frames;
    double m_seconds = 0.0;
    int m_frames = 0;
    const std::function<bool()>* m_predicate = nullptr;  // lives in the awaiting routine's frame
};

// Defined with the scheduler. Both return true when the routine suspends, false when it goes on at once.
bool SuspendRoutine(std::coroutine_handle<RoutinePromise> routine, const RoutineWait& wait);
bool AwaitRoutine(std::coroutine_handle<RoutinePromise> parent, std::coroutine_handle<RoutinePromise> child);

// The part every wait shares. The scheduler decides in await_suspend whether to suspend, so a routine
// stopped during its step ends at its next co_await, even one that would go on at once.
struct RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Promise of the Routine coroutine type; game code never names it.
class RoutinePromise {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    // Kept suspended at the end so the scheduler reads the outcome before it frees the frame.
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { m_exception = std::current_exception(); }

private:
    friend class RoutineScheduler;
    friend bool detail::SuspendRoutine(std::coroutine_handle<RoutinePromise>, const detail::RoutineWait&);
    friend bool detail::AwaitRoutine(std::coroutine_handle<RoutinePromise>,
                                     std::coroutine_handle<RoutinePromise>);

    RoutineScheduler* m_scheduler = nullptr;
    std::uint32_t m_slot = 0;
    std::exception_ptr m_exception;
};

// The coroutine type of routines. Owns the coroutine frame until a scheduler takes it (Start, or a
// co_await from a running routine).
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_frame = std::exchange(other.m_frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True until the routine is started or awaited (or moved from).
    bool IsPending() const noexcept { return static_cast<bool>(m_frame); }

    // co_await of a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> parent) {
        return detail::AwaitRoutine(parent, std::exchange(m_frame, {}));
    }
    void await_resume() const noexcept {}

private:
    friend class RoutinePromise;
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<RoutinePromise> frame) noexcept : m_frame(frame) {}
    void Reset() noexcept {
        if (m_frame) std::exchange(m_frame, {}).destroy();
    }

    std::coroutine_handle<RoutinePromise> m_frame;
};

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine{std::coroutine_handle<RoutinePromise>::from_promise(*this)};
}

// Resumes in the first later frame whose scaled time since the co_await is at least `seconds`;
// seconds <= 0 means the next frame. Never resumes while the time scale is 0.
class WaitForSeconds : public detail::RoutineAwaitable {
public:
    explicit WaitForSeconds(double seconds) noexcept : m_seconds(seconds) {}
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::Seconds, m_seconds, 0, nullptr});
    }

private:
    double m_seconds;
};

// As WaitForSeconds, on unscaled (real) time: runs on while the game is paused.
class WaitForSecondsRealtime : public detail::RoutineAwaitable {
public:
    explicit WaitForSecondsRealtime(double seconds) noexcept : m_seconds(seconds) {}
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::RealSeconds, m_seconds, 0, nullptr});
    }

private:
    double m_seconds;
};

// Resumes in the resume pass `frames` frames later (1 = the next frame); frames <= 0 goes on at once.
class WaitForFrames : public detail::RoutineAwaitable {
public:
    explicit WaitForFrames(int frames) noexcept : m_frames(frames) {}
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::Frames, 0.0, m_frames, nullptr});
    }

private:
    int m_frames;
};

// Resumes in the next frame's resume pass.
class NextFrame : public detail::RoutineAwaitable {
public:
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::Frames, 0.0, 1, nullptr});
    }
};

// Resumes in this frame's end-of-frame pass (the next frame's when awaited during that pass).
class WaitForEndOfFrame : public detail::RoutineAwaitable {
public:
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::EndOfFrame, 0.0, 0, nullptr});
    }
};

// Checks the predicate in each resume pass from the next frame on (even when it already holds at the
// co_await) and resumes in the first pass where it returns true. A throwing predicate ends the routine
// as a throwing step does; an empty one is an error at the co_await.
class WaitUntil : public detail::RoutineAwaitable {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {}
    bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        return detail::SuspendRoutine(routine, {detail::RoutineWaitKind::Until, 0.0, 0, &m_predicate});
    }

private:
    std::function<bool()> m_predicate;
};

}  // namespace engine
