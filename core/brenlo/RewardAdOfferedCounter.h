#pragma once
#include <functional>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// Adds one to the session's count of offered rewarded adverts. The count is an analytics event of
// the analytics module, which sits above the core, so that module installs the increment at
// start-up; without it an offer is not counted.
class RewardAdOfferedCounter : public engine::WorldService {
public:
    explicit RewardAdOfferedCounter(engine::World&) {}

    void SetIncrease(std::function<void()> increase) { m_increase = std::move(increase); }
    void Increase() const {
        if (m_increase) m_increase();
    }

private:
    std::function<void()> m_increase;
};

}  // namespace BNCore
