/*
 * Ties each sound of the list to a data key spelled like its member, so that the asset can fill it
 * in.
 */
#include "core/audio/AudioSoundList.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/TypeInfo.h"

namespace BNAudio {

void AudioSoundList::Reflect(engine::TypeInfo<AudioSoundList>& t) {
    // These strings are the keys used in the authored asset: renaming one cuts that entry off from
    // its data. A new sound needs both a member in the class and a Field entry here.
    t.Field("Example", &AudioSoundList::Example)
        .Field("ButtonPositive", &AudioSoundList::ButtonPositive)
        .Field("ButtonNegative", &AudioSoundList::ButtonNegative)
        .Field("AutoButton", &AudioSoundList::AutoButton)
        .Field("MusicMain", &AudioSoundList::MusicMain)
        .Field("MusicMenu", &AudioSoundList::MusicMenu)
        .Field("UpgradeButton", &AudioSoundList::UpgradeButton)
        .Field("Talk", &AudioSoundList::Talk)
        .Field("NewRecord", &AudioSoundList::NewRecord)
        .Field("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins)
        .Field("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward)
        .Field("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked)
        .Field("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit)
        .Field("CoinWidgetTallyUp", &AudioSoundList::CoinWidgetTallyUp)
        .Field("CoinWidgetTallyDown", &AudioSoundList::CoinWidgetTallyDown);
}

}  // namespace BNAudio
