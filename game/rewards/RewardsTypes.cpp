/*
 * Puts `VideoEarningsButtons` into the type registry under its own reflection.
 */
#include "game/rewards/RewardsTypes.h"

#include "game/rewards/VideoEarningsButtons.h"
#include "platform/engine/TypeRegistry.h"

void RegisterRewardsTypes() {
    engine::TypeRegistry::Register<VideoEarningsButtons>();
}
