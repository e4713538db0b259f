/*
 * Each LateUpdate goes through a chain of early returns, from the audio service and its settings
 * to the press and the selected object, and only a frame that passes them all plays the click
 * through Brenlo.
 */
#include "core/audio/AudioAutoButton.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace BNAudio {

void AudioAutoButton::Reflect(engine::TypeInfo<AudioAutoButton>&) {}

void AudioAutoButton::LateUpdate() {
    BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
    if (!audio || !audio->SFXEnabled()) return;
    AudioSoundList* sounds = audio->AudioSoundList();
    if (!sounds || !sounds->AutoButton.audioClip) return;
    // True only in the frame the button goes down, so holding it does not repeat the click.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::GameObject* selected = engine::EventSystem::Current().GetCurrentSelectedGameObject();
    if (!selected || !selected->GetComponent<engine::Selectable>()) return;
    if (selected->CompareTag(DONT_TRIGGER_AUTO_SOUND_TAG)) return;
    Brenlo::PlayOneShotSFX(&sounds->AutoButton, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
}

}  // namespace BNAudio
