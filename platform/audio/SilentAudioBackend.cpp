/*
 * Simulates playback by arithmetic alone: Start files a voice under a fresh id, and Advance moves
 * the delay and position of the voices that are neither paused nor skipping. The setters edit that
 * stored state, so a new pitch or loop flag counts from the next Advance, and they ignore an id
 * that is not in the map. A voice that runs out is erased, so IsAlive and Describe answer for it
 * just as for a stopped one.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {
// Float frame lengths summed in double land a hair either side of a clip's exact length.
constexpr double END_SLACK = 1e-7;
}  // namespace

VoiceId SilentAudioBackend::Start(const VoiceStart& start) {
    // Advance dereferences the clip and takes fmod by its length without checking, so neither a
    // null clip nor a zero length may enter the map.
    if (!start.clip || start.clip->GetLengthSeconds() <= 0.0) return NO_VOICE;
    Voice voice;
    voice.info.clip = start.clip;
    voice.info.volume = start.volume;
    voice.info.pitch = start.pitch;
    voice.info.loop = start.loop;
    voice.info.groupTag = start.groupTag;
    voice.info.pending = start.delayFrames > 0;
    // The delay counts output frames, not the clip's own: 22050 frames become 0.5 seconds.
    voice.delay = static_cast<double>(start.delayFrames) / OUTPUT_RATE;
    voice.skipNextAdvance = start.skipNextAdvance;
    const VoiceId id = m_next++;
    m_voices.emplace(id, std::move(voice));
    return id;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    m_voices.erase(voice);
}

void SilentAudioBackend::StopAll() {
    m_voices.clear();
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->info.paused = paused;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->info.volume = volume;
}

void SilentAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->info.pitch = pitch;
}

void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->info.loop = loop;
}

bool SilentAudioBackend::IsAlive(VoiceId voice) const {
    return m_voices.count(voice) != 0;
}

std::optional<VoiceInfo> SilentAudioBackend::Describe(VoiceId voice) const {
    const auto it = m_voices.find(voice);
    if (it == m_voices.end()) return std::nullopt;
    return it->second.info;
}

std::vector<VoiceId> SilentAudioBackend::Voices() const {
    std::vector<VoiceId> ids;
    for (const auto& entry : m_voices) ids.push_back(entry.first);
    return ids;
}

void SilentAudioBackend::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& voice = it->second;
        VoiceInfo& info = voice.info;
        // A paused voice's start delay stands still too, and a skip requested at the start is used
        // up even if the voice is paused.
        if (voice.skipNextAdvance || info.paused) {
            voice.skipNextAdvance = false;
            ++it;
            continue;
        }
        double left = seconds;
        if (info.pending) {
            const double used = std::min(voice.delay, left);
            voice.delay -= used;
            // Time left over after the delay is played at once: a delay of 0.01 in a step of 0.03
            // leaves 0.02 to play.
            left -= used;
            if (voice.delay > END_SLACK) {
                ++it;
                continue;
            }
            info.pending = false;
            voice.delay = 0.0;
        }
        const double length = info.clip->GetLengthSeconds();
        info.position += left * static_cast<double>(info.pitch);
        if (info.position + END_SLACK >= length) {
            if (!info.loop) {
                it = m_voices.erase(it);
                continue;
            }
            info.position = std::fmod(info.position, length);
            // A position just short of the end survives fmod unchanged, so it is wrapped to the
            // start here.
            if (info.position + END_SLACK >= length) info.position = 0.0;
        }
        ++it;
    }
}

}  // namespace engine
