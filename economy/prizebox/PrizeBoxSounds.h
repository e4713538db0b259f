#pragma once
#include "core/audio/AudioClipReference.h"

namespace BNAudio {
class AudioSoundList;
}

// Plays a clip of the sound list once on the sound-effects channel (nothing without audio).
void PlayPrizeBoxSound(BNAudio::AudioClipReference BNAudio::AudioSoundList::*clip);
