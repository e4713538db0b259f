#pragma once
#include <functional>

#include "game/data/GameEnums.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

// Where the trunk asks for the first-time guides (the furnace guide when it is full, the shop guide
// after a delivery) and ends the furnace guide when it unloads. The guides' manager fills these
// handlers when it starts; until then a request does nothing. Per world, so tests never leak them.
class TrunkGuides : public engine::WorldService {
public:
    using Handler = std::function<void(GameEnums::FTUEType type)>;

    explicit TrunkGuides(engine::World&) {}

    // Both handlers of the current world (an empty handler clears one).
    static void SetHandlers(Handler enable, Handler disable);
    static void TryEnableFTUE(GameEnums::FTUEType type);
    static void TryDisableFTUE(GameEnums::FTUEType type);

private:
    Handler m_enable;
    Handler m_disable;
};
