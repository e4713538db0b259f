/*
 * Plays one main clip voice plus a list of overlapping one-shots on the audio system's back end.
 * The first request for a sound registers the source with the system; until then the setters only
 * store values, which StartClip reads later. Once voices exist, the setters push changes on to
 * them, and Refresh drops finished voices and renews volumes. Stop and Release end the voices, and
 * Release also unregisters the source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace engine {

void AudioSource::Reflect(TypeInfo<AudioSource>& t) {
    t.Field("m_clip", &AudioSource::m_clip)
        .Field("m_volume", &AudioSource::m_volume)
        .Field("m_pitch", &AudioSource::m_pitch)
        .Field("m_loop", &AudioSource::m_loop)
        .Field("m_playOnAwake", &AudioSource::m_playOnAwake)
        .Field("m_outputAudioMixerGroup", &AudioSource::m_outputAudioMixerGroup)
        .Method("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    Release();
}

// Connects on first use and keeps the pointer, so Register runs once until Release clears it. A
// source with no world of its own falls back to the required one.
AudioSystem& AudioSource::System() {
    if (!m_system) {
        World* world = GetWorld() ? GetWorld() : &World::Require();
        m_system = &world->Service<AudioSystem>();
        m_system->Register(this);
    }
    return *m_system;
}

// Null until System has been called, and unlike System it never connects, so setters and queries
// cause no registration.
AudioBackend* AudioSource::LiveBackend() const {
    return m_system ? &m_system->Backend() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not cut off its playing voice; a different clip stops the
    // voice and waits for the next Play.
    if (clip == m_clip) return;
    if (AudioBackend* backend = LiveBackend(); backend && m_voice != NO_VOICE) backend->Stop(m_voice);
    m_voice = NO_VOICE;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) throw Error("AudioSource volume must be a finite number");
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) throw Error("AudioSource pitch must be a finite number");
    m_pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    if (AudioBackend* backend = LiveBackend()) {
        if (m_voice != NO_VOICE) backend->SetPitch(m_voice, m_pitch);
        for (const OneShot& shot : m_oneShots) backend->SetPitch(shot.voice, m_pitch);
    }
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (AudioBackend* backend = LiveBackend(); backend && m_voice != NO_VOICE)
        backend->SetLoop(m_voice, loop);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup group) {
    m_outputAudioMixerGroup = std::move(group);
    ApplyVolumes();
}

void AudioSource::Play() {
    StartClip(0);
}

void AudioSource::Play(uint64_t delaySamples) {
    StartClip(delaySamples);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!std::isfinite(seconds)) throw Error("PlayDelayed needs a finite number of seconds");
    // Seconds become output samples: 0.5 seconds at a rate of 48000 gives 24000 frames. Negative
    // times count as 0, which also keeps the conversion to unsigned valid.
    const double frames = std::max(0.0, static_cast<double>(seconds)) * System().OutputRate();
    StartClip(static_cast<uint64_t>(std::llround(frames)));
}

void AudioSource::StartClip(uint64_t delaySamples) {
    AudioSystem& audio = System();
    AudioBackend& backend = audio.Backend();
    // The main clip has a single voice, so playing again restarts it instead of layering a second
    // one; one-shots carry on.
    if (m_voice != NO_VOICE) backend.Stop(m_voice);
    m_voice = NO_VOICE;
    // A fresh start ends a pause for the whole source, its one-shots included.
    if (m_paused) {
        m_paused = false;
        for (const OneShot& shot : m_oneShots) backend.SetPaused(shot.voice, false);
    }
    if (!m_clip) return;
    VoiceStart start;
    start.clip = m_clip;
    start.volume = GetEffectiveVolume();
    // Clamped again because m_pitch is also bound as a field in Reflect, a route that does not
    // pass through SetPitch.
    start.pitch = std::clamp(m_pitch, MIN_PITCH, MAX_PITCH);
    start.loop = m_loop;
    start.delayFrames = delaySamples;
    start.groupTag = audio.GroupTag(m_outputAudioMixerGroup);
    m_voice = audio.StartVoice(std::move(start));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!std::isfinite(volumeScale)) throw Error("PlayOneShot needs a finite volume scale");
    if (!clip) return;
    AudioSystem& audio = System();
    OneShot shot;
    // The scale may exceed 1, and only the product is limited: an effective volume of 0.4 with
    // scale 2 plays at 0.8, while 0.8 with scale 2 is held at 1. The scale is kept so that
    // ApplyVolumes can repeat the sum when the volume changes.
    shot.scale = std::max(0.0f, volumeScale);
    VoiceStart start;
    start.clip = std::move(clip);
    start.volume = std::clamp(GetEffectiveVolume() * shot.scale, 0.0f, 1.0f);
    start.pitch = std::clamp(m_pitch, MIN_PITCH, MAX_PITCH);
    start.groupTag = audio.GroupTag(m_outputAudioMixerGroup);
    shot.voice = audio.StartVoice(std::move(start));
    // A start that yields no voice is not recorded, so each id in the list came from a real start.
    if (shot.voice != NO_VOICE) m_oneShots.push_back(shot);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = LiveBackend()) {
        if (m_voice != NO_VOICE) backend->Stop(m_voice);
        for (const OneShot& shot : m_oneShots) backend->Stop(shot.voice);
    }
    m_voice = NO_VOICE;
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    m_paused = true;
    if (AudioBackend* backend = LiveBackend()) {
        if (m_voice != NO_VOICE) backend->SetPaused(m_voice, true);
        for (const OneShot& shot : m_oneShots) backend->SetPaused(shot.voice, true);
    }
}

void AudioSource::UnPause() {
    m_paused = false;
    if (AudioBackend* backend = LiveBackend()) {
        if (m_voice != NO_VOICE) backend->SetPaused(m_voice, false);
        for (const OneShot& shot : m_oneShots) backend->SetPaused(shot.voice, false);
    }
}

// Covers the main voice alone, not one-shots. A voice still waiting out its delay is alive and so
// counts as playing.
bool AudioSource::IsPlaying() const {
    const AudioBackend* backend = LiveBackend();
    return backend && m_voice != NO_VOICE && !m_paused && backend->IsAlive(m_voice);
}

float AudioSource::GetTime() const {
    const AudioBackend* backend = LiveBackend();
    if (!backend || m_voice == NO_VOICE) return 0.0f;
    const auto info = backend->Describe(m_voice);
    return info ? static_cast<float>(info->position) : 0.0f;
}

float AudioSource::GetEffectiveVolume() const {
    return std::clamp(m_volume, 0.0f, 1.0f) * m_outputAudioMixerGroup.GetEffectiveVolume();
}

std::vector<VoiceId> AudioSource::GetOneShotVoices() const {
    std::vector<VoiceId> voices;
    const AudioBackend* backend = LiveBackend();
    for (const OneShot& shot : m_oneShots) {
        // Finished one-shots stay in the list until Refresh removes them, so they are filtered out
        // here.
        if (backend && backend->IsAlive(shot.voice)) voices.push_back(shot.voice);
    }
    return voices;
}

void AudioSource::ApplyVolumes() {
    AudioBackend* backend = LiveBackend();
    if (!backend) return;
    // Computed once and shared: the main voice takes it as it is, and one-shots multiply it by
    // their own scale.
    const float volume = GetEffectiveVolume();
    if (m_voice != NO_VOICE) backend->SetVolume(m_voice, volume);
    for (const OneShot& shot : m_oneShots) {
        backend->SetVolume(shot.voice, std::clamp(volume * shot.scale, 0.0f, 1.0f));
    }
}

// Mixer fades and group volume changes do not notify sources, so playing voices follow them only
// when the volumes are pushed again here. Dead ids are dropped first, so that push goes to living
// voices.
void AudioSource::Refresh() {
    AudioBackend* backend = LiveBackend();
    if (!backend) return;
    if (m_voice != NO_VOICE && !backend->IsAlive(m_voice)) m_voice = NO_VOICE;
    std::erase_if(m_oneShots, [&](const OneShot& shot) { return !backend->IsAlive(shot.voice); });
    ApplyVolumes();
}

// Clears the ids without telling the back end, unlike Stop, so it suits voices that are already
// gone.
void AudioSource::ForgetVoices() {
    m_voice = NO_VOICE;
    m_oneShots.clear();
    m_paused = false;
}

// Both OnDestroy and the destructor come here, and the null check makes the second call do
// nothing. Stop must run while m_system is still set, or LiveBackend would return null and the
// voices would play on.
void AudioSource::Release() {
    if (!m_system) return;
    Stop();
    m_system->Unregister(this);
    m_system = nullptr;
}

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first; as OnDisable stops the voices, enabling again
    // starts the clip from the beginning.
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

// The position is ignored, so distance has no effect on the sound. No AudioSource is involved, and
// the caller gets no handle with which to stop it.
void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& /*position*/,
                                  float volume) {
    World::Require().Service<AudioSystem>().PlayOneOff(std::move(clip), volume);
}

}  // namespace engine
