#pragma once
#include <memory>
#include <string>

#include "platform/engine/FieldTraits.h"

namespace engine {

class AudioMixer;

// A handle to one group of a mixer (what a source's output is routed to). Empty means "straight
// to the output, outside any mixer". Holding one keeps its mixer, and the mixer's state, alive.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index);

    explicit operator bool() const { return m_mixer != nullptr; }
    AudioMixer* GetAudioMixer() const { return m_mixer.get(); }
    const std::shared_ptr<AudioMixer>& GetMixerPointer() const { return m_mixer; }
    int GetIndex() const { return m_index; }
    // Empty text for an empty handle.
    const std::string& GetName() const;
    // What a source routed here is multiplied by (1 for an empty handle); see AudioMixer.
    float GetEffectiveVolume() const;

    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) {
        return a.m_mixer == b.m_mixer && a.m_index == b.m_index;
    }

private:
    std::shared_ptr<AudioMixer> m_mixer;
    int m_index = -1;
};

// Authored as null or {"asset": "Audio/MainMixer", "group": "Music"}; a missing mixer or group
// fails the load, naming it.
template <>
struct FieldTraits<AudioMixerGroup> {
    static void Read(AudioMixerGroup& out, const nlohmann::json& j, ReadContext& context);
    static void Copy(const AudioMixerGroup& source, AudioMixerGroup& target, RemapContext&) {
        target = source;
    }
    static void ToRecord(const AudioMixerGroup&, nlohmann::ordered_json& out) { out = nullptr; }
    static void FromRecord(AudioMixerGroup&, const nlohmann::json&) {}
};

}  // namespace engine
