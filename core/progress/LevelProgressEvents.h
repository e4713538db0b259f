#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNAnalytics {
class BaseSchema;
}

namespace BNGameCore {

// What happened to a stage, as the level-progress event reports it.
enum class LevelProgressState { START = 0, COMPLETE = 1, FAIL = 2 };

// Builds the level-progress analytics event. The event class belongs to the analytics module, which
// sits above the core, so that module registers its maker here at start-up; without one no event is
// built (and none is sent).
class LevelProgressEvents : public engine::WorldService {
public:
    using Maker = std::function<std::shared_ptr<BNAnalytics::BaseSchema>(int32_t level, int32_t stage,
                                                                         LevelProgressState state)>;

    explicit LevelProgressEvents(engine::World&) {}

    void SetMaker(Maker maker) { m_maker = std::move(maker); }
    bool HasMaker() const { return static_cast<bool>(m_maker); }
    // The event, or none without a maker.
    std::shared_ptr<BNAnalytics::BaseSchema> Make(int32_t level, int32_t stage,
                                                  LevelProgressState state) const;

private:
    Maker m_maker;
};

}  // namespace BNGameCore
