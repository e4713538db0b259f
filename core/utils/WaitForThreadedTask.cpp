/*
 * Starts one thread per object and tracks it by a flag and a process-wide count. The flag is
 * shared by the object, its wait condition and the thread. The constructor raises both before the
 * thread starts, the thread lowers both when the task ends, and the destructor joins.
 */
#include "core/utils/WaitForThreadedTask.h"

#include <exception>
#include <string>
#include <system_error>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"

namespace BNCore {

namespace {
std::atomic<int> g_running{0};
}  // namespace

int WaitForThreadedTask::RunningCount() {
    return g_running.load(std::memory_order_acquire);
}

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, ThreadPriority priority)
    : m_isRunning(std::make_shared<std::atomic<bool>>(true)),
      m_priority(priority),
      m_wait([running = m_isRunning] { return !running->load(std::memory_order_acquire); }) {
    if (!task) throw engine::Error("WaitForThreadedTask: empty task");
    // Counted before the thread exists, as a quick task could otherwise lower the count first.
    g_running.fetch_add(1, std::memory_order_acq_rel);
    try {
        m_thread = std::thread([running = m_isRunning, task = std::move(task)] {
            try {
                // An exception that left the thread function would end the process through
                // std::terminate.
                task();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("WaitForThreadedTask: the task failed: ") + e.what());
            } catch (...) {
                engine::Log::Error("WaitForThreadedTask: the task failed");
            }
            // The release pairs with the acquire loads of the flag, so whoever sees false also
            // sees what the task wrote.
            running->store(false, std::memory_order_release);
            g_running.fetch_sub(1, std::memory_order_acq_rel);
        });
    } catch (const std::system_error& e) {
        m_isRunning->store(false);
        g_running.fetch_sub(1, std::memory_order_acq_rel);
        throw engine::Error(std::string("WaitForThreadedTask: cannot start a thread: ") + e.what());
    }
}

WaitForThreadedTask::~WaitForThreadedTask() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace BNCore
