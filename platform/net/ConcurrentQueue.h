#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// A first-in first-out queue that any thread may push to; typically the main thread pops. Values
// come out in the order their pushes took the lock.
template <class T>
class ConcurrentQueue {
public:
    void Push(T value) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(value));
    }
    // Moves the oldest value into `out`; false (out untouched) when the queue is empty.
    bool TryPop(T& out) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty()) return false;
        out = std::move(m_items.front());
        m_items.pop_front();
        return true;
    }
    // Appends every queued value to `out`, oldest first, and returns how many. Values pushed while
    // the caller then works through `out` wait for the next drain.
    size_t DrainTo(std::vector<T>& out) {
        std::deque<T> taken;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            taken.swap(m_items);
        }
        for (T& value : taken) out.push_back(std::move(value));
        return taken.size();
    }
    size_t Size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }
    bool Empty() const { return Size() == 0; }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;
};

}  // namespace engine
