/*
 * Passes an offered rewarded advert to the current world's counter; with no world nothing is
 * counted.
 */
#include "core/brenlo/Brenlo.h"
#include "core/brenlo/RewardAdOfferedCounter.h"
#include "platform/engine/World.h"

void Brenlo::IncreaseRewardAdOfferedCount() {
    if (engine::World* world = engine::World::Current())
        world->Service<BNCore::RewardAdOfferedCounter>().Increase();
}
