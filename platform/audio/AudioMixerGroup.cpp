/*
 * Forwards a group handle's queries to its mixer by index, and resolves the authored form by
 * loading the mixer and looking the group up by name. An empty handle answers with empty text and
 * a gain of 1.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
// GetName returns a reference, so the empty text needs storage that outlives the call.
const std::string EMPTY;
}

AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index)
    : m_mixer(std::move(mixer)), m_index(index) {
    // Resetting the index makes empty handles compare equal, whatever index they were built with.
    if (!m_mixer) m_index = -1;
}

const std::string& AudioMixerGroup::GetName() const {
    return m_mixer ? m_mixer->GetGroupName(m_index) : EMPTY;
}

float AudioMixerGroup::GetEffectiveVolume() const {
    return m_mixer ? m_mixer->GetEffectiveVolume(m_index) : 1.0f;
}

void FieldTraits<AudioMixerGroup>::Read(AudioMixerGroup& out, const nlohmann::json& j, ReadContext& context) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string() || !j.contains("group") ||
        !j["group"].is_string() || j.size() != 2) {
        throw Error("expected {\"asset\": \"<mixer path>\", \"group\": \"<name>\"}, found " + JsonKind(j));
    }
    const auto path = j["asset"].get<std::string>();
    // The cast also gives null for an asset of another type, so both cases end in the error below.
    auto mixer = std::dynamic_pointer_cast<AudioMixer>(LoadAssetByPath(context, path));
    if (!mixer) throw Error("no AudioMixer asset at '" + path + "'");
    const auto name = j["group"].get<std::string>();
    AudioMixerGroup group = mixer->FindGroup(name);
    if (!group) throw Error("mixer '" + path + "' has no group named '" + name + "'");
    out = std::move(group);
}

}  // namespace engine
