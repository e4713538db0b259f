#pragma once
#include <map>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps every voice's state and a playback clock advanced by the frames'
// unscaled time, so game code sees the same playing/stopped answers as with a sound card.
class SilentAudioBackend : public AudioBackend {
public:
    static constexpr int OUTPUT_RATE = 44100;

    std::string_view Name() const override { return "silent"; }
    int OutputRate() const override { return OUTPUT_RATE; }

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

private:
    struct Voice {
        VoiceInfo info;
        double delay = 0.0;  // seconds left before it begins
        bool skipNextAdvance = false;
    };
    Voice* Find(VoiceId voice);

    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
};

}  // namespace engine
