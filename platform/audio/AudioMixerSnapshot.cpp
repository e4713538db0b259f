/*
 * Passes a snapshot handle's calls on to its mixer by index, and resolves the authored form
 * through the mixer's asset path and the snapshot's name. Unlike asking for a name, starting a
 * transition on an empty handle is an error.
 */
#include "platform/audio/AudioMixerSnapshot.h"

#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
// Backs the reference GetName returns for an empty handle.
const std::string EMPTY;
}

AudioMixerSnapshot::AudioMixerSnapshot(std::shared_ptr<AudioMixer> mixer, int index)
    : m_mixer(std::move(mixer)), m_index(index) {
    // Equality compares the index too, so empty handles must share the same one.
    if (!m_mixer) m_index = -1;
}

const std::string& AudioMixerSnapshot::GetName() const {
    return m_mixer ? m_mixer->GetSnapshotName(m_index) : EMPTY;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (!m_mixer) throw Error("TransitionTo on an empty snapshot handle");
    m_mixer->TransitionTo(m_index, seconds);
}

void FieldTraits<AudioMixerSnapshot>::Read(AudioMixerSnapshot& out, const nlohmann::json& j,
                                           ReadContext& context) {
    if (j.is_null()) {
        out = {};
        return;
    }
    // Exactly these two keys are accepted; the size test rejects an object that carries extra
    // ones.
    if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string() || !j.contains("snapshot") ||
        !j["snapshot"].is_string() || j.size() != 2) {
        throw Error("expected {\"asset\": \"<mixer path>\", \"snapshot\": \"<name>\"}, found " + JsonKind(j));
    }
    const auto path = j["asset"].get<std::string>();
    auto mixer = std::dynamic_pointer_cast<AudioMixer>(LoadAssetByPath(context, path));
    if (!mixer) throw Error("no AudioMixer asset at '" + path + "'");
    const auto name = j["snapshot"].get<std::string>();
    AudioMixerSnapshot snapshot = mixer->FindSnapshot(name);
    if (!snapshot) throw Error("mixer '" + path + "' has no snapshot named '" + name + "'");
    // Assigned last, so a failed lookup throws with the target field unchanged.
    out = std::move(snapshot);
}

}  // namespace engine
