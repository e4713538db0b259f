#pragma once
#include <memory>
#include <string>

#include "platform/engine/FieldTraits.h"

namespace engine {

class AudioMixer;

// A handle to one named snapshot of a mixer: a set of per-group volume factors to move to.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot() = default;
    AudioMixerSnapshot(std::shared_ptr<AudioMixer> mixer, int index);

    explicit operator bool() const { return m_mixer != nullptr; }
    AudioMixer* GetAudioMixer() const { return m_mixer.get(); }
    int GetIndex() const { return m_index; }
    const std::string& GetName() const;
    // Moves the mixer to this snapshot: at once for 0 seconds, else a linear blend over that much
    // unscaled time. Throws engine::Error on an empty handle or a non-finite time.
    void TransitionTo(float seconds) const;

    friend bool operator==(const AudioMixerSnapshot& a, const AudioMixerSnapshot& b) {
        return a.m_mixer == b.m_mixer && a.m_index == b.m_index;
    }

private:
    std::shared_ptr<AudioMixer> m_mixer;
    int m_index = -1;
};

// Authored as null or {"asset": "Audio/MainMixer", "snapshot": "All"}.
template <>
struct FieldTraits<AudioMixerSnapshot> {
    static void Read(AudioMixerSnapshot& out, const nlohmann::json& j, ReadContext& context);
    static void Copy(const AudioMixerSnapshot& source, AudioMixerSnapshot& target, RemapContext&) {
        target = source;
    }
    static void ToRecord(const AudioMixerSnapshot&, nlohmann::ordered_json& out) { out = nullptr; }
    static void FromRecord(AudioMixerSnapshot&, const nlohmann::json&) {}
};

}  // namespace engine
