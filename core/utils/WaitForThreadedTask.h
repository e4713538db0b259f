#pragma once
#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <thread>

#include "platform/engine/Routine.h"

namespace BNCore {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

// Runs a task on a new background thread; a routine that awaits the object resumes on the first
// frame on which the task has finished:
//   co_await BNCore::WaitForThreadedTask([body, &result] { result = Decode(body); });
// The running flag is the only state shared with the main thread, so the task must not touch
// engine objects. A task that throws is logged, and the flag clears all the same. Destroying the
// object (the awaiting routine stopped, say) waits for the task to finish. Every caller runs at
// normal priority, so the priority is accepted and the thread keeps the process's default.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(std::function<void()> task,
                                 ThreadPriority priority = ThreadPriority::Normal);
    ~WaitForThreadedTask();
    WaitForThreadedTask(const WaitForThreadedTask&) = delete;
    WaitForThreadedTask& operator=(const WaitForThreadedTask&) = delete;

    // True from construction until the task has finished (or failed).
    bool IsRunning() const { return m_isRunning->load(std::memory_order_acquire); }
    ThreadPriority Priority() const { return m_priority; }
    // How many tasks are running in the process right now (lets a stepped test wait for them).
    static int RunningCount();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<engine::RoutinePromise> routine) const {
        return m_wait.await_suspend(routine);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<std::atomic<bool>> m_isRunning;
    ThreadPriority m_priority;
    engine::WaitUntil m_wait;
    std::thread m_thread;
};

}  // namespace BNCore
