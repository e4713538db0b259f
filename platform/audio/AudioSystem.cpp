/*
 * Owns the back end that plays the world's sound and drives it once a frame. Voices start through
 * StartVoice; AfterUpdate then moves the back end's clock and lets the registered sources refresh,
 * and EndFrame clears the flag that tells StartVoice whether this frame's advance has already run.
 * Sources are held as raw pointers, so each must be unregistered before it dies.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : m_world(world), m_backend(std::make_unique<SilentAudioBackend>()) {
    m_world.AddSystem(this, FRAME_ORDER);
}

AudioSystem::~AudioSystem() {
    // Shutdown runs while the back end still exists, so its voices are stopped before it is
    // destroyed.
    Shutdown();
    m_backend.reset();
    m_world.RemoveSystem(this);
}

AudioSystem::BackendKind AudioSystem::UseBackend(BackendKind kind) {
    // Voice ids belong to the back end that issued them, so sources and one-offs drop theirs
    // before it goes.
    ForgetAllVoices();
    // The old back end goes first: it may hold the one audio device the new one wants.
    m_backend.reset();
    m_kind = BackendKind::Silent;
    if (kind == BackendKind::Sdl) {
        std::string error;
        if (auto sdl = SdlAudioBackend::Open(error)) {
            m_backend = std::move(sdl);
            m_kind = BackendKind::Sdl;
        } else {
            Log::Warning("audio: no sound device (" + error + "); playing silently");
        }
    }
    if (!m_backend) m_backend = std::make_unique<SilentAudioBackend>();
    return m_kind;
}

void AudioSystem::ForgetAllVoices() {
    for (AudioSource* source : m_sources) source->ForgetVoices();
    m_oneOffs.clear();
    if (m_backend) m_backend->StopAll();
}

VoiceId AudioSystem::PlayOneOff(std::shared_ptr<AudioClip> clip, float volume) {
    if (!std::isfinite(volume)) throw Error("a one-off sound's volume must be a finite number");
    if (!clip) return NO_VOICE;
    VoiceStart start;
    start.clip = std::move(clip);
    start.volume = std::clamp(volume, 0.0f, 1.0f);
    const VoiceId voice = StartVoice(std::move(start));
    if (voice != NO_VOICE) m_oneOffs.push_back(voice);
    return voice;
}

VoiceId AudioSystem::StartVoice(VoiceStart start) {
    // A voice started before this frame's AfterUpdate is marked to sit out the coming advance,
    // whose time span began before the voice did.
    start.skipNextAdvance = m_world.InFrame() && !m_advancedThisFrame;
    return m_backend->Start(start);
}

int AudioSystem::GroupTag(const AudioMixerGroup& group) {
    if (!group) return -1;
    const auto key = std::make_pair(static_cast<const AudioMixer*>(group.GetAudioMixer()), group.GetIndex());
    const auto it = m_groupTags.find(key);
    if (it != m_groupTags.end()) return it->second;
    // Tags count up from 1 in order of first use: the first group gets 1, the next new one 2. -1
    // is kept for no group.
    const int tag = static_cast<int>(m_groupTags.size()) + 1;
    m_groupTags.emplace(key, tag);
    return tag;
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end()) m_sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(m_sources, source);
}

void AudioSystem::AfterUpdate() {
    m_backend->Advance(static_cast<double>(m_world.Time().unscaledDeltaTime));
    m_advancedThisFrame = true;
    for (AudioSource* source : m_sources) {
        if (source->IsAlive()) source->Refresh();
    }
    // Runs after Advance, so one-offs that ended in this frame are dropped at once.
    std::erase_if(m_oneOffs, [&](VoiceId voice) { return !m_backend->IsAlive(voice); });
}

void AudioSystem::Shutdown() {
    ForgetAllVoices();
    for (AudioSource* source : m_sources) source->m_system = nullptr;
    m_sources.clear();
}

}  // namespace engine
