#include "core/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/audio/AudioClipReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace BNAudio {

void AudioChannel::Reflect(engine::TypeInfo<AudioChannel>&) {}

void AudioChannel::Init(engine::AudioMixerGroup group) {
    m_audioMixerGroup = std::move(group);
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    // The channel starts its sounds itself; re-enabling the object must not replay the last clip.
    source->SetPlayOnAwake(false);
    source->SetOutputAudioMixerGroup(m_audioMixerGroup);
    m_audioSource = source;
}

void AudioChannel::SetVolume(float volume) {
    m_baseVolume = volume;
}

void AudioChannel::SetLooping(bool looping) {
    if (engine::AudioSource* source = GetAudioSource()) source->SetLoop(looping);
}

void AudioChannel::Play(const AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                        Callback callback, float pitch) {
    engine::AudioSource* source = GetAudioSource();
    if (!clipRef || !clipRef->audioClip || !source) return;
    // A refused Play leaves the running sound and its pending callback alone.
    if (source->IsPlaying() && !force) return;

    source->SetClip(clipRef->audioClip);
    source->SetPitch(pitch);
    m_callback = std::move(callback);
    source->SetVolume(std::clamp(clipRef->volume * m_baseVolume, 0.0f, 1.0f));
    source->SetLoop(looping);

    // The previous sound is replaced: its finished callback must never run for this one.
    StopCoroutine(m_clipEndWait);
    m_clipEndWait = StartCoroutine(WaitForClipEnd(clipRef->audioClip->GetLengthSeconds()));
    source->Play(delay);
}

engine::Routine AudioChannel::WaitForClipEnd(double seconds) {
    co_await engine::WaitForSeconds{seconds};
    m_clipEndWait = {};
    // Taken before the call: it runs once, and a Play made by the callback keeps its own.
    Callback callback = std::exchange(m_callback, nullptr);
    if (callback) callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference* clipRef, float volume, float pitch) {
    if (!clipRef) return;
    PlayOneShot(clipRef->audioClip, clipRef->volume * volume, pitch);
}

void AudioChannel::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch) {
    engine::AudioSource* source = GetAudioSource();
    if (!clip || !source) return;
    source->PlayOneShot(std::move(clip), volume);
    source->SetPitch(pitch);
}

void AudioChannel::Stop() {
    StopCoroutine(m_clipEndWait);
    m_clipEndWait = {};
    m_callback = nullptr;
    if (engine::AudioSource* source = GetAudioSource()) source->Stop();
}

namespace {
// A fade that could never reach its end (no, negative or endless time) happens at once instead.
bool AtOnce(float time) {
    return !std::isfinite(time) || time <= 0.0f || engine::Mathf::Approximately(time, 0.0f);
}
}  // namespace

void AudioChannel::StopPauseFade() {
    StopCoroutine(m_pauseFn);
    m_pauseFn = {};
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    // A fade still running would otherwise finish later and undo this call.
    StopPauseFade();
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    if (AtOnce(time)) {
        source->Pause();
        return;
    }
    m_pauseFn = StartCoroutine(FadeTo(0.0f, time));
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    StopPauseFade();
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    if (AtOnce(time)) {
        source->UnPause();
        return;
    }
    m_pauseFn = StartCoroutine(FadeTo(m_baseVolume, time));
}

engine::Routine AudioChannel::FadeTo(float target, float time) {
    engine::Ref<engine::AudioSource> sourceRef = m_audioSource;
    engine::AudioSource* source = sourceRef.Get();
    if (!source) co_return;
    target = std::clamp(target, 0.0f, 1.0f);
    const float start = source->GetVolume();
    // A fade towards sound resumes a held source first, however it came to be held.
    if (target > 0.0f && source->IsPaused()) source->UnPause();
    const bool rising = target >= start;
    for (;;) {
        source = sourceRef.Get();
        if (!source) co_return;
        const float volume = source->GetVolume();
        const bool reached =
            engine::Mathf::Approximately(volume, target) || (rising ? volume >= target : volume <= target);
        if (reached) {
            source->SetVolume(target);
            if (target <= 0.0f) source->Pause();
            m_pauseFn = {};
            co_return;
        }
        const float step = (target - start) * engine::Time::deltaTime() / time;
        source->SetVolume(std::clamp(volume + step, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

}  // namespace BNAudio
