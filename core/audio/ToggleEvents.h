#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNAnalytics {
class BaseSchema;
}

namespace BNCore {

// Reports a player's on/off switch (music, sound effects, haptics) as a "player_interaction" event
// with the action TOGGLED and the value 1 (on) or 0 (off). The event class belongs to the analytics
// module above the core, which registers its maker here at start-up; without a maker, or without
// analytics, nothing is sent.
class ToggleEvents : public engine::WorldService {
public:
    using Maker =
        std::function<std::shared_ptr<BNAnalytics::BaseSchema>(const std::string& context, int32_t value)>;

    explicit ToggleEvents(engine::World&) {}

    void SetMaker(Maker maker) { m_maker = std::move(maker); }
    bool HasMaker() const { return static_cast<bool>(m_maker); }

    // Sends the event of the current world's maker through Umbrella.Analytics.
    static void SendToggled(const std::string& context, bool enabled);

private:
    Maker m_maker;
};

}  // namespace BNCore
