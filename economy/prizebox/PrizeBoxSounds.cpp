/*
 * Looks up the audio access and its sound list anew on each call, so no clip is cached; the member
 * pointer picks the clip.
 */
#include "economy/prizebox/PrizeBoxSounds.h"

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Umbrella.h"

void PlayPrizeBoxSound(BNAudio::AudioClipReference BNAudio::AudioSoundList::*clip) {
    BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
    if (!audio) return;
    if (BNAudio::AudioSoundList* sounds = audio->AudioSoundList())
        Brenlo::PlayOneShotSFX(&(sounds->*clip), 1.0f, BNCore::AudioAccess::CHANNEL_SFX, 1.0f);
}
