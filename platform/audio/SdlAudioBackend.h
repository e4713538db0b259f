#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer, one mixer channel per voice. What SDL2_mixer lacks is built on top:
// - group and snapshot volume: the voice's volume (source × group × snapshot) set with Mix_Volume;
// - delayed start: a voice waits until the count of mixed output samples (from the post-mix hook)
//   passes its start, checked once a frame;
// - pitch: the decoded clip resampled (once per clip and pitch) and played from the same position;
// - one-shots take a spare channel, preferring one already tagged with their group.
// Only one SDL back end can hold the audio device at a time.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int REQUESTED_RATE = 44100;
    static constexpr int MAX_CHANNELS = 256;

    // Opens the audio device; null, with `error` saying why, when it will not open.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    std::string_view Name() const override { return "sdl"; }
    int OutputRate() const override { return m_rate; }

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;

    bool IsAlive(VoiceId voice) const override;
    std::optional<VoiceInfo> Describe(VoiceId voice) const override;
    std::vector<VoiceId> Voices() const override;

    void Advance(double seconds) override;

    // Output samples mixed since the device opened.
    uint64_t MixedSamples() const { return m_mixed.load(); }
    int ChannelCount() const { return static_cast<int>(m_owners.size()); }

private:
    using Pcm = std::shared_ptr<std::vector<uint8_t>>;
    struct ClipPcm {
        std::weak_ptr<const AudioClip> clip;
        Pcm base;                    // decoded in the device's format
        std::map<int, Pcm> pitched;  // by pitch × 1000
        bool failed = false;
    };
    struct Voice {
        VoiceInfo info;
        int channel = -1;
        Pcm pcm;
        Mix_Chunk* chunk = nullptr;
        uint64_t startAt = 0;       // mixed-sample count at which a pending voice begins
        uint64_t pendingLeft = 0;   // samples of delay left while paused
        double segmentStart = 0.0;  // clip seconds where the current chunk began
        uint64_t played = 0;        // output samples of it played
        int appliedVolume = -1;
    };

    SdlAudioBackend(int rate, uint16_t format, int channels);
    static void PostMix(void* self, uint8_t* stream, int length);

    Pcm PcmFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int AllocateChannel(int tag, VoiceId owner);
    void ReleaseChannel(Voice& voice);
    bool BeginSegment(Voice& voice, double clipSeconds);
    void EndSegment(Voice& voice);
    // Restarts the voice where it is (after a change of pitch or loop); false when it has ended.
    bool ReplayFromHere(Voice& voice);
    double Position(const Voice& voice) const;
    void ApplyVolume(Voice& voice);
    Voice* Find(VoiceId voice);

    int m_rate;
    uint16_t m_format;
    int m_deviceChannels;
    size_t m_frameBytes;
    std::atomic<uint64_t> m_mixed{0};
    uint64_t m_lastMixed = 0;
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    std::vector<VoiceId> m_owners;  // by mixer channel; NO_VOICE when free
    std::vector<int> m_tags;        // the group tag each channel last served
    std::map<const AudioClip*, ClipPcm> m_clips;
    bool m_warnedNoChannel = false;
    bool m_warnedPitch = false;
};

}  // namespace engine
