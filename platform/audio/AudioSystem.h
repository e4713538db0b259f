#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class World;

// The world's sound: which back end plays (silent unless the app asks for SDL), the sources that
// have played, and one-off sounds outside the mixer. After Update and routines (order 150) it
// advances the back end's clock by the frame's unscaled time and re-applies each source's volume,
// so mixer snapshot blends and group volume changes are heard the frame they happen.
class AudioSystem : public WorldService, public FrameSystem {
public:
    static constexpr int FRAME_ORDER = 150;
    enum class BackendKind { Silent, Sdl };

    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Switches back end, stopping every sound. SDL falls back to the silent one, with a warning in
    // the log, when no audio device opens. Returns the kind now in use.
    BackendKind UseBackend(BackendKind kind);
    BackendKind GetBackendKind() const { return m_kind; }
    AudioBackend& Backend() { return *m_backend; }
    const AudioBackend& Backend() const { return *m_backend; }
    int OutputRate() const { return m_backend->OutputRate(); }

    // Plays a clip once at `volume` (0..1), outside every mixer group and so never silenced by a
    // snapshot. NO_VOICE for a missing or silent clip.
    VoiceId PlayOneOff(std::shared_ptr<AudioClip> clip, float volume = 1.0f);
    // The one-off sounds still playing.
    std::vector<VoiceId> OneOffVoices() const { return m_oneOffs; }

    // Starts a voice on the back end (sources and one-offs go through here).
    VoiceId StartVoice(VoiceStart start);
    // A small number standing for a mixer group (the SDL back end keeps channels per group).
    int GroupTag(const AudioMixerGroup& group);

    void AfterUpdate() override;
    void EndFrame() override { m_advancedThisFrame = false; }
    void Shutdown() override;

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void ForgetAllVoices();

    World& m_world;
    std::unique_ptr<AudioBackend> m_backend;
    BackendKind m_kind = BackendKind::Silent;
    std::vector<AudioSource*> m_sources;
    std::vector<VoiceId> m_oneOffs;
    std::map<std::pair<const AudioMixer*, int>, int> m_groupTags;
    bool m_advancedThisFrame = false;
};

}  // namespace engine
