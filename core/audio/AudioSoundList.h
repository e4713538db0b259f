#pragma once
#include "core/audio/AudioClipReference.h"
#include "platform/engine/Asset.h"
#include "platform/engine/TypeOf.h"

namespace BNAudio {

// The project's named sounds (a data asset, "Audio/AudioSoundList"). Each entry may leave its clip
// out; playing such an entry does nothing.
class AudioSoundList : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<AudioSoundList>& t);

    AudioClipReference Example;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
};

}  // namespace BNAudio
