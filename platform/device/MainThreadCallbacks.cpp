/*
 * Holds callbacks in a mutex-guarded list and runs them as one batch when the world samples input.
 * Post appends to the list, SampleInput takes the whole list and runs it in posting order, and
 * Shutdown empties it.
 */
#include "platform/device/MainThreadCallbacks.h"

#include <exception>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

MainThreadCallbacks::MainThreadCallbacks(World& world) : m_world(world) {
    m_world.AddSystem(this, ORDER);
}

MainThreadCallbacks::~MainThreadCallbacks() {
    m_world.RemoveSystem(this);
}

void MainThreadCallbacks::Post(std::function<void()> callback) {
    // Refused here so the error reaches the caller that posted it, not the later frame.
    if (!callback) throw Error("MainThreadCallbacks::Post: empty callback");
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(callback));
}

void MainThreadCallbacks::SampleInput() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        // Only the swap is locked. A callback may therefore call Post without deadlocking on the
        // non-recursive mutex, and its entry lands in the emptied list.
        due.swap(m_pending);
    }
    for (auto& callback : due) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error(std::string("SDK callback failed: ") + error.what());
        } catch (...) {
            Log::Error("SDK callback failed");
        }
    }
}

void MainThreadCallbacks::Shutdown() {
    // Declared before the lock, so it is destroyed after the unlock and the destructors of
    // captured objects run without the mutex held.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(m_mutex);
    dropped.swap(m_pending);
}

}  // namespace engine
