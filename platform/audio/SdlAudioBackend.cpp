/*
 * Plays each voice as a segment: a chunk that points into decoded PCM, from some offset to the
 * clip's end, on the voice's own mixer channel. Start gets the PCM from a per-clip cache, claims a
 * channel, and either begins a segment or leaves the voice pending. The post-mix hook runs on
 * SDL's audio thread and touches only the atomic sample count and the fixed frame size. Advance
 * reads that count to update positions, start pending voices, restart loops and remove ended
 * voices. The voice, channel and clip tables have no lock, so calls that use them must not
 * overlap.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PcmResample.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
constexpr int INITIAL_CHANNELS = 16;
constexpr int CHUNK_SAMPLES = 1024;
// Pitches are cached in steps of a thousandth: 1.2504 and 1.25 share key 1250.
constexpr int PITCH_KEY_SCALE = 1000;

// The device is one per process; a second world asking for it plays silently instead.
std::atomic<bool> s_deviceInUse{false};
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    // The exchange tests and claims the device in one atomic step, so two callers cannot both get
    // it. Each failing path below must give the claim back.
    if (s_deviceInUse.exchange(true)) {
        error = "the audio device is already in use by another world";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        s_deviceInUse = false;
        return nullptr;
    }
    // Ogg Vorbis support may live in a library loaded on demand; WAV plays without it.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("audio: no Ogg Vorbis support in SDL2_mixer: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(REQUESTED_RATE, AUDIO_S16SYS, 2, CHUNK_SAMPLES) != 0) {
        error = std::string("SDL2_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_deviceInUse = false;
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate or channel count than requested. Positions and buffer
    // sizes are computed from what it really uses.
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(rate, format, channels));
    Mix_SetPostMix(&SdlAudioBackend::PostMix, backend.get());
    Log::Info("audio: SDL2_mixer at " + std::to_string(rate) + " Hz, " + std::to_string(channels) +
              " channels, driver " + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return backend;
}

// A frame is one sample for each device channel: 16-bit stereo makes 2 × 2 = 4 bytes. The size is
// kept above zero because PostMix and BeginSegment divide by it.
SdlAudioBackend::SdlAudioBackend(int rate, uint16_t format, int channels)
    : m_rate(rate > 0 ? rate : REQUESTED_RATE),
      m_format(format),
      m_deviceChannels(channels > 0 ? channels : 2),
      m_frameBytes(static_cast<size_t>(m_deviceChannels) * (SDL_AUDIO_BITSIZE(format) / 8)) {
    if (m_frameBytes == 0) m_frameBytes = 1;
    const int allocated = Mix_AllocateChannels(INITIAL_CHANNELS);
    m_owners.assign(static_cast<size_t>(std::max(allocated, 0)), NO_VOICE);
    m_tags.assign(m_owners.size(), -1);
}

SdlAudioBackend::~SdlAudioBackend() {
    // The hook holds a raw pointer to this object, so it is removed before anything is torn down.
    // Channels are then halted and their chunks freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    StopAll();
    m_clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_deviceInUse = false;
}

// `length` is in bytes over all device channels: 4096 bytes at 4 per frame add 1024 to the clock.
// This runs on the audio thread, hence the atomic add.
void SdlAudioBackend::PostMix(void* self, uint8_t* /*stream*/, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->m_mixed.fetch_add(static_cast<uint64_t>(length) / backend->m_frameBytes);
}

SdlAudioBackend::Pcm SdlAudioBackend::PcmFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    ClipPcm& entry = m_clips[clip.get()];
    // The key is only an address, which a new clip can reuse after the old one has died. The weak
    // pointer tells them apart, and a stale entry starts afresh.
    if (entry.clip.lock() != clip) entry = ClipPcm{clip, nullptr, {}, false};
    // A failure is remembered, so a clip that cannot be decoded is tried and logged once, not at
    // every play.
    if (!entry.base && !entry.failed) {
        const auto& bytes = clip->GetEncodedBytes();
        Mix_Chunk* chunk = nullptr;
        if (!bytes.empty()) {
            SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // The 1 hands the stream to SDL_mixer, which closes it whether or not loading
            // succeeds. The decoded samples come back in the device's format.
            chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
        }
        if (!chunk) {
            entry.failed = true;
            Log::Error("audio: cannot decode sound '" + clip->GetName() + "': " + Mix_GetError());
            return nullptr;
        }
        // Copied into a shared buffer, so voices can keep the samples after the cache entry is
        // dropped.
        entry.base = std::make_shared<std::vector<uint8_t>>(chunk->abuf, chunk->abuf + chunk->alen);
        Mix_FreeChunk(chunk);
    }
    if (entry.failed) return nullptr;
    // Pitch 1.5 gives key 1500; 1.0004 rounds to 1000 and uses the decoded samples as they are.
    const int key = static_cast<int>(std::lround(static_cast<double>(pitch) * PITCH_KEY_SCALE));
    if (key == PITCH_KEY_SCALE) return entry.base;
    if (m_format != AUDIO_S16SYS) {
        if (!m_warnedPitch)
            Log::Warning("audio: the device's sample format cannot be resampled; pitch ignored");
        m_warnedPitch = true;
        return entry.base;
    }
    Pcm& pitched = entry.pitched[key];
    if (!pitched) {
        // Resamples at the rounded pitch, so the result suits every pitch that shares the key,
        // whichever asked first.
        pitched = std::make_shared<std::vector<uint8_t>>(
            ResampleS16(*entry.base, m_deviceChannels, static_cast<double>(key) / PITCH_KEY_SCALE));
    }
    return pitched;
}

// Prefers a free channel that last served this tag, then any free one, then grows the pool.
// Returns -1 when the limit is reached or the mixer grants no more; a busy channel is never taken
// over.
int SdlAudioBackend::AllocateChannel(int tag, VoiceId owner) {
    int chosen = -1;
    for (size_t i = 0; i < m_owners.size() && chosen < 0; ++i) {
        if (m_owners[i] == NO_VOICE && m_tags[i] == tag) chosen = static_cast<int>(i);
    }
    for (size_t i = 0; i < m_owners.size() && chosen < 0; ++i) {
        if (m_owners[i] == NO_VOICE) chosen = static_cast<int>(i);
    }
    if (chosen < 0 && static_cast<int>(m_owners.size()) < MAX_CHANNELS) {
        // Doubles the pool, 16 to 32 and so on, up to MAX_CHANNELS.
        const int wanted =
            std::min(MAX_CHANNELS, std::max(INITIAL_CHANNELS, static_cast<int>(m_owners.size()) * 2));
        const int allocated = Mix_AllocateChannels(wanted);
        if (allocated > static_cast<int>(m_owners.size())) {
            chosen = static_cast<int>(m_owners.size());
            m_owners.resize(static_cast<size_t>(allocated), NO_VOICE);
            m_tags.resize(static_cast<size_t>(allocated), -1);
        }
    }
    if (chosen < 0) return -1;
    if (m_tags[static_cast<size_t>(chosen)] != tag) {
        Mix_GroupChannel(chosen, tag);
        m_tags[static_cast<size_t>(chosen)] = tag;
    }
    m_owners[static_cast<size_t>(chosen)] = owner;
    return chosen;
}

void SdlAudioBackend::ReleaseChannel(Voice& voice) {
    // The channel must be halted before it is marked free, or its next owner would share it with
    // the old chunk.
    EndSegment(voice);
    if (voice.channel >= 0) m_owners[static_cast<size_t>(voice.channel)] = NO_VOICE;
    voice.channel = -1;
}

// Needs voice.pcm and voice.channel set and no segment running. Returns false when nothing is left
// to play or the mixer refuses; the caller must then end the voice.
bool SdlAudioBackend::BeginSegment(Voice& voice, double clipSeconds) {
    const double pitch = voice.info.pitch;
    const uint64_t totalFrames = voice.pcm->size() / m_frameBytes;
    // The PCM is already resampled, so clip time shrinks by the pitch: 3 s at pitch 1.5 and 44100
    // Hz is frame 88200.
    const double wanted = std::max(0.0, clipSeconds) * m_rate / pitch;
    const uint64_t offset = std::min<uint64_t>(static_cast<uint64_t>(std::llround(wanted)), totalFrames);
    if (offset >= totalFrames) return false;
    const uint64_t bytes = (totalFrames - offset) * m_frameBytes;
    // A mixer chunk stores its length in 32 bits.
    if (bytes > UINT32_MAX) return false;
    // The chunk points into voice.pcm without copying, so that buffer must outlive it.
    voice.chunk = Mix_QuickLoad_RAW(voice.pcm->data() + offset * m_frameBytes, static_cast<Uint32>(bytes));
    if (!voice.chunk) return false;
    // The channel may still carry an earlier voice's volume. Resetting the remembered value forces
    // ApplyVolume to send this one, before the first sample plays.
    voice.appliedVolume = -1;
    ApplyVolume(voice);
    // A loop restarted mid-clip plays out the rest once, then loops from the start (see Advance).
    const int loops = voice.info.loop && offset == 0 ? -1 : 0;
    if (Mix_PlayChannel(voice.channel, voice.chunk, loops) < 0) {
        Log::Error(std::string("audio: cannot play on a mixer channel: ") + Mix_GetError());
        Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
        return false;
    }
    // A paused voice that gets a new segment must stay paused.
    if (voice.info.paused) Mix_Pause(voice.channel);
    voice.segmentStart = static_cast<double>(offset) * pitch / m_rate;
    voice.played = 0;
    return true;
}

void SdlAudioBackend::EndSegment(Voice& voice) {
    if (!voice.chunk) return;
    // Halting waits for the mixer, so the chunk is no longer read when it is freed.
    Mix_HaltChannel(voice.channel);
    // Frees only the chunk record; the samples belong to voice.pcm.
    Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
}

bool SdlAudioBackend::ReplayFromHere(Voice& voice) {
    const double at = Position(voice);
    EndSegment(voice);
    return BeginSegment(voice, at);
}

double SdlAudioBackend::Position(const Voice& voice) const {
    if (voice.info.pending) return 0.0;
    const double length = voice.info.clip->GetLengthSeconds();
    // `played` counts output frames, so pitch turns it back into clip time: start 1.0 s plus 44100
    // frames at 44100 Hz and pitch 2 is 3.0 s. In a 2.5 s clip that wraps to 0.5 when looping and
    // is capped at 2.5 otherwise.
    double at = voice.segmentStart + static_cast<double>(voice.played) / m_rate * voice.info.pitch;
    if (voice.info.loop && length > 0.0 && at >= length) at = std::fmod(at, length);
    return std::min(at, length);
}

void SdlAudioBackend::ApplyVolume(Voice& voice) {
    // Maps 0..1 to the mixer's integer steps, so 0.5 becomes 64 of 128. Changes too small to alter
    // the step make no mixer call.
    const int volume =
        static_cast<int>(std::lround(std::clamp(voice.info.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (volume == voice.appliedVolume || voice.channel < 0) return;
    Mix_Volume(voice.channel, volume);
    voice.appliedVolume = volume;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId voice) {
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

VoiceId SdlAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->GetLengthSeconds() <= 0.0) return NO_VOICE;
    Voice voice;
    voice.info.clip = start.clip;
    voice.info.volume = start.volume;
    // Zero, negative and NaN pitches all fail this test and play at normal speed.
    voice.info.pitch = start.pitch > 0.0f ? start.pitch : 1.0f;
    voice.info.loop = start.loop;
    voice.info.groupTag = start.groupTag;
    voice.pcm = PcmFor(start.clip, voice.info.pitch);
    if (!voice.pcm) return NO_VOICE;
    const VoiceId id = m_next;
    voice.channel = AllocateChannel(start.groupTag, id);
    if (voice.channel < 0) {
        if (!m_warnedNoChannel) Log::Warning("audio: every mixer channel is busy; a sound was dropped");
        m_warnedNoChannel = true;
        return NO_VOICE;
    }
    // The id is used up only once a channel is secured, so ids of live voices stay unique.
    ++m_next;
    if (start.delayFrames > 0) {
        voice.info.pending = true;
        // A delayed voice keeps its channel while it waits, so it cannot lose its place to later
        // sounds.
        voice.startAt = m_mixed.load() + start.delayFrames;
    } else if (!BeginSegment(voice, 0.0)) {
        ReleaseChannel(voice);
        return NO_VOICE;
    }
    // Moving the voice leaves its chunk valid, as the samples sit in the shared buffer and not in
    // the Voice.
    m_voices.emplace(id, std::move(voice));
    return id;
}

void SdlAudioBackend::Stop(VoiceId id) {
    const auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    ReleaseChannel(it->second);
    m_voices.erase(it);
}

void SdlAudioBackend::StopAll() {
    for (auto& entry : m_voices) ReleaseChannel(entry.second);
    m_voices.clear();
}

void SdlAudioBackend::SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice || voice->info.paused == paused) return;
    if (voice->info.pending) {
        const uint64_t now = m_mixed.load();
        // The mixer's clock runs on during a pause, so the remaining delay is saved and added
        // back: start 10000 paused at 4000 leaves 6000, and resuming at 9000 moves the start to
        // 15000.
        if (paused) {
            voice->pendingLeft = voice->startAt > now ? voice->startAt - now : 0;
        } else {
            voice->startAt = now + voice->pendingLeft;
        }
    } else if (voice->chunk) {
        paused ? Mix_Pause(voice->channel) : Mix_Resume(voice->channel);
    }
    voice->info.paused = paused;
}

void SdlAudioBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->info.volume = volume;
        ApplyVolume(*voice);
    }
}

void SdlAudioBackend::SetPitch(VoiceId id, float pitch) {
    Voice* voice = Find(id);
    if (!voice || !(pitch > 0.0f) || voice->info.pitch == pitch) return;
    Pcm pcm = PcmFor(voice->info.clip, pitch);
    if (!pcm) return;
    // Position depends on the current pitch, so it is read before the new one is stored.
    const double at = Position(*voice);
    voice->info.pitch = pitch;
    voice->pcm = std::move(pcm);
    // A pending voice has no segment yet; it will begin with the new PCM.
    if (voice->info.pending) return;
    EndSegment(*voice);
    // Stop erases the voice, so `voice` must not be used after this.
    if (!BeginSegment(*voice, at)) Stop(id);
}

void SdlAudioBackend::SetLoop(VoiceId id, bool loop) {
    Voice* voice = Find(id);
    if (!voice || voice->info.loop == loop) return;
    voice->info.loop = loop;
    // Looping on: the end of the current pass restarts it (Advance). Off: replay the rest once.
    if (!loop && !voice->info.pending && !ReplayFromHere(*voice)) Stop(id);
}

bool SdlAudioBackend::IsAlive(VoiceId voice) const {
    return m_voices.count(voice) != 0;
}

std::optional<VoiceInfo> SdlAudioBackend::Describe(VoiceId id) const {
    const auto it = m_voices.find(id);
    if (it == m_voices.end()) return std::nullopt;
    // The position is filled in on the returned copy; the stored info does not track it.
    VoiceInfo info = it->second.info;
    info.position = Position(it->second);
    return info;
}

std::vector<VoiceId> SdlAudioBackend::Voices() const {
    std::vector<VoiceId> ids;
    for (const auto& entry : m_voices) ids.push_back(entry.first);
    return ids;
}

void SdlAudioBackend::Advance(double /*seconds*/) {
    // The device's own clock: what the mixer has actually played.
    const uint64_t now = m_mixed.load();
    const uint64_t mixed = now - m_lastMixed;
    m_lastMixed = now;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& voice = it->second;
        bool alive = true;
        if (voice.info.pending) {
            // Checked once a frame, so a delayed voice begins at the first Advance that finds its
            // start reached, not on the exact sample.
            if (!voice.info.paused && now >= voice.startAt) {
                voice.info.pending = false;
                alive = BeginSegment(voice, 0.0);
            }
        } else {
            if (!voice.info.paused) voice.played += mixed;
            // Mix_Playing also counts paused channels as playing, so a paused voice is not
            // mistaken for an ended one.
            if (!voice.chunk || Mix_Playing(voice.channel) == 0) {
                EndSegment(voice);
                // Reached by a looping voice whose segment was set to play once; it begins again
                // at the start, now with endless loops.
                alive = voice.info.loop && BeginSegment(voice, 0.0);
            }
        }
        if (alive) {
            ++it;
        } else {
            ReleaseChannel(voice);
            it = m_voices.erase(it);
        }
    }
    // Decoded sounds nobody holds any more.
    std::erase_if(m_clips, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace engine
