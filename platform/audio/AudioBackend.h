#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// One sound playing (or waiting to start) on a back end.
using VoiceId = uint32_t;
constexpr VoiceId NO_VOICE = 0;

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // final gain, 0..1: source × group × snapshot already multiplied in
    float pitch = 1.0f;   // playback speed; the clip's duration divides by it
    bool loop = false;
    uint64_t delayFrames = 0;  // output samples (at OutputRate) before the sound begins
    int groupTag = -1;         // which mixer group the voice belongs to (-1: none)
    // Started inside a frame before the clock advanced: that frame's time had already passed.
    bool skipNextAdvance = false;
};

struct VoiceInfo {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool pending = false;   // still inside its delay
    double position = 0.0;  // seconds into the clip
    int groupTag = -1;
};

// Where sound goes: SDL2_mixer, or nowhere (the silent back end keeps the same state and clock).
// A voice lives from Start until its clip ends (never, while looping) or Stop; a paused or pending
// voice is alive. Ids are never reused within one back end.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Output samples per second; delays are counted in these.
    virtual int OutputRate() const = 0;

    // NO_VOICE when there is nothing to play (no clip, a silent clip, no free channel).
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    virtual bool IsAlive(VoiceId voice) const = 0;
    virtual std::optional<VoiceInfo> Describe(VoiceId voice) const = 0;
    virtual std::vector<VoiceId> Voices() const = 0;

    // Once a frame, with the frame's unscaled seconds: ends finished voices, starts delayed ones.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
