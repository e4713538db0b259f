#pragma once
#include <atomic>
#include <memory>

namespace engine {

// Shared flag that reads false once its object is destroyed. Event hubs hold it to skip handlers of
// destroyed owners without touching the owner itself.
using LifeToken = std::shared_ptr<const std::atomic<bool>>;

inline bool IsAlive(const LifeToken& token) {
    return !token || token->load(std::memory_order_acquire);
}

}  // namespace engine
