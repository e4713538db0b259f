/*
 * Ties the looping fill sound to the reward bar through the manager's two static events. The start
 * of a fill plays it and the end stops it whether or not the item was unlocked, so neither
 * component needs a reference to the other.
 */
#include "economy/progressrewards/ProgressRewardItemAudio.h"

#include <string>

#include "core/brenlo/Brenlo.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/TypeInfo.h"

void ProgressRewardItemAudio::Reflect(engine::TypeInfo<ProgressRewardItemAudio>& t) {
    t.Field("m_fillSound", &ProgressRewardItemAudio::m_fillSound);
}

void ProgressRewardItemAudio::Awake() {
    // Both subscriptions belong to this component and end with it.
    m_fillStarted = ProgressRewardManager::ItemFillStartedEvent.Subscribe(
        [this] { Brenlo::PlaySFX(&m_fillSound, 0, true, true, {}, BNCore::AudioAccess::CHANNEL_SFX, 1.0f); });
    m_fillEnded = ProgressRewardManager::ItemFillEndedEvent.Subscribe(
        [](const std::string&, bool) { Brenlo::StopSFX(BNCore::AudioAccess::CHANNEL_SFX); });
}
