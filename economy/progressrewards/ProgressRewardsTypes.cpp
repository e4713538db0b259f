/*
 * Registers the four classes of the progress-reward feature with the engine's type registry in a
 * single call, so start-up code needs to know this one function and none of the classes.
 */
#include "economy/progressrewards/ProgressRewardsTypes.h"

#include "economy/progressrewards/PopUpProgressReward.h"
#include "economy/progressrewards/ProgressRewardItem.h"
#include "economy/progressrewards/ProgressRewardItemAudio.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/TypeRegistry.h"

void RegisterProgressRewardsTypes() {
    engine::TypeRegistry::Register<ProgressRewardManager>();
    engine::TypeRegistry::Register<ProgressRewardItem>();
    engine::TypeRegistry::Register<ProgressRewardItemAudio>();
    engine::TypeRegistry::Register<PopUpProgressReward>();
}
