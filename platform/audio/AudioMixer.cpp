/*
 * Parses a mixer's JSON strictly and then answers what gain a group has at this moment. Groups are
 * read before snapshots, since a snapshot stores one factor per group, at the group's index.
 * TransitionTo records the start factors, the target factors, the start time and the length;
 * nothing is stepped per frame, because Blend works out the current factor from the clock when
 * asked. Group volumes live apart from snapshot factors, so setting one does not disturb a running
 * blend.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Error.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Blends run on the world's unscaled clock, so a paused game (time scale 0) still fades.
double Now() {
    // With no current world the clock reads 0, so a mixer can still be parsed and queried; only a
    // transition of more than 0 seconds needs a clock that moves.
    World* world = World::Current();
    return world ? world->Time().unscaledTime : 0.0;
}

// Turns a misspelled key into an error: "volum" would otherwise be ignored and leave the group at
// its default of 1.
void OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> keys,
              const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
            throw Error(where + ": unknown key \"" + it.key() + "\"");
        }
    }
}

float ReadVolume(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) throw Error(where + ": a volume is a number in 0..1");
    const double v = value.get<double>();
    // NaN passes both range comparisons, as each is false for it, so it needs the isfinite test.
    if (!std::isfinite(v) || v < 0.0 || v > 1.0) throw Error(where + ": a volume is a number in 0..1");
    return static_cast<float>(v);
}

std::string ReadName(const nlohmann::json& entry, const std::string& where) {
    // The order matters: operator[] on a const JSON object must not be given a key it lacks, so
    // contains comes first, and the type is checked before the text is taken.
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        throw Error(where + ": needs a non-empty \"name\"");
    }
    return entry["name"].get<std::string>();
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string name, std::string_view json) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw Error(std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw Error("a mixer is a JSON object with \"groups\"");
    OnlyKeys(document, {"groups", "snapshots", "startSnapshot"}, "mixer");
    auto mixer = std::make_shared<AudioMixer>();
    mixer->m_name = std::move(name);

    const auto groups = document.find("groups");
    // Index 0 is used as the master without further checks on the list's size, in GetGroupPath and
    // GetEffectiveVolume for instance, so a mixer with no groups must not get past here.
    if (groups == document.end() || !groups->is_array() || groups->empty()) {
        throw Error("\"groups\" must list at least the master group");
    }
    std::set<std::string> groupNames;
    for (size_t i = 0; i < groups->size(); ++i) {
        const auto& entry = (*groups)[i];
        const std::string where = "groups[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw Error(where + ": a group is {\"name\": ..., \"volume\": ...}");
        OnlyKeys(entry, {"name", "volume"}, where);
        Group group;
        group.name = ReadName(entry, where);
        // GetGroupPath joins the master and group names with a slash, so a slash inside a name
        // would make paths ambiguous.
        if (group.name.find('/') != std::string::npos) throw Error(where + ": a group name has no '/'");
        // FindGroup returns the first match, so a second group of the same name could never be
        // reached by name.
        if (!groupNames.insert(group.name).second)
            throw Error(where + ": a second group named " + group.name);
        if (entry.contains("volume")) group.volume = ReadVolume(entry["volume"], where + ".volume");
        mixer->m_groups.push_back(std::move(group));
    }

    if (const auto snapshots = document.find("snapshots"); snapshots != document.end()) {
        if (!snapshots->is_array()) throw Error("\"snapshots\" must be a list");
        std::set<std::string> snapshotNames;
        for (size_t i = 0; i < snapshots->size(); ++i) {
            const auto& entry = (*snapshots)[i];
            const std::string where = "snapshots[" + std::to_string(i) + "]";
            if (!entry.is_object())
                throw Error(where + ": a snapshot is {\"name\": ..., \"volumes\": {...}}");
            OnlyKeys(entry, {"name", "volumes"}, where);
            Snapshot snapshot;
            snapshot.name = ReadName(entry, where);
            if (!snapshotNames.insert(snapshot.name).second) {
                throw Error(where + ": a second snapshot named " + snapshot.name);
            }
            // Groups the snapshot does not list keep the factor 1. The list must be as long as
            // m_groups, because TransitionTo copies it whole into m_to, which Blend indexes by
            // group.
            snapshot.volumes.assign(mixer->m_groups.size(), 1.0f);
            if (entry.contains("volumes")) {
                const auto& volumes = entry["volumes"];
                if (!volumes.is_object()) throw Error(where + ".volumes: an object of group name to volume");
                for (auto it = volumes.begin(); it != volumes.end(); ++it) {
                    // FindGroup hands out an owning handle through Self, which works this early
                    // because the mixer was made with make_shared.
                    const AudioMixerGroup group = mixer->FindGroup(it.key());
                    if (!group) throw Error(where + ".volumes: no group named " + it.key());
                    snapshot.volumes[static_cast<size_t>(group.GetIndex())] =
                        ReadVolume(it.value(), where + ".volumes." + it.key());
                }
            }
            mixer->m_snapshots.push_back(std::move(snapshot));
        }
    }

    // Neutral factors of 1 serve a mixer without snapshots, and they must be in place before the
    // TransitionTo below, which reads them through Blend.
    mixer->m_to.assign(mixer->m_groups.size(), 1.0f);
    mixer->m_from = mixer->m_to;
    // -1 means there is no snapshot to apply; otherwise the first one is used unless
    // "startSnapshot" names another.
    int start = mixer->m_snapshots.empty() ? -1 : 0;
    if (const auto it = document.find("startSnapshot"); it != document.end()) {
        if (!it->is_string()) throw Error("\"startSnapshot\" names a snapshot");
        const AudioMixerSnapshot snapshot = mixer->FindSnapshot(it->get<std::string>());
        if (!snapshot) throw Error("\"startSnapshot\": no snapshot named " + it->get<std::string>());
        start = snapshot.GetIndex();
    }
    if (start >= 0) mixer->TransitionTo(start, 0.0f);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Self() {
    // The lock gives null when no shared_ptr owns this mixer, for example one built on the stack;
    // a handle could not keep that one alive.
    auto self = weak_from_this().lock();
    if (!self) throw Error("an AudioMixer hands out groups and snapshots only when held by a shared_ptr");
    return self;
}

void AudioMixer::CheckGroup(int group) const {
    if (group < 0 || group >= GetGroupCount()) {
        throw Error("mixer " + m_name + " has no group " + std::to_string(group));
    }
}

void AudioMixer::CheckSnapshot(int snapshot) const {
    if (snapshot < 0 || snapshot >= GetSnapshotCount()) {
        throw Error("mixer " + m_name + " has no snapshot " + std::to_string(snapshot));
    }
}

std::vector<AudioMixerGroup> AudioMixer::GetGroups() {
    return FindMatchingGroups("");
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroup> result;
    auto self = Self();
    for (int i = 0; i < GetGroupCount(); ++i) {
        // The match is a plain, case-sensitive substring search on the path. With Master, Music
        // and SFX, "Music" finds "Master/Music", while "Master" finds all three, since each path
        // begins with it.
        if (GetGroupPath(i).find(subPath) != std::string::npos) result.emplace_back(self, i);
    }
    return result;
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
    for (int i = 0; i < GetGroupCount(); ++i) {
        if (m_groups[static_cast<size_t>(i)].name == name) return AudioMixerGroup(Self(), i);
    }
    return {};
}

AudioMixerGroup AudioMixer::GetMasterGroup() {
    return AudioMixerGroup(Self(), 0);
}

const std::string& AudioMixer::GetGroupName(int group) const {
    CheckGroup(group);
    return m_groups[static_cast<size_t>(group)].name;
}

std::string AudioMixer::GetGroupPath(int group) const {
    CheckGroup(group);
    if (group == 0) return m_groups[0].name;
    return m_groups[0].name + "/" + m_groups[static_cast<size_t>(group)].name;
}

float AudioMixer::GetGroupVolume(int group) const {
    CheckGroup(group);
    return m_groups[static_cast<size_t>(group)].volume;
}

void AudioMixer::SetGroupVolume(int group, float volume) {
    CheckGroup(group);
    // Clamp would let NaN through, because its comparisons with NaN are false.
    if (!std::isfinite(volume)) throw Error("a group volume must be a finite number");
    m_groups[static_cast<size_t>(group)].volume = std::clamp(volume, 0.0f, 1.0f);
}

std::vector<AudioMixerSnapshot> AudioMixer::GetSnapshots() {
    std::vector<AudioMixerSnapshot> result;
    auto self = Self();
    for (int i = 0; i < GetSnapshotCount(); ++i) result.emplace_back(self, i);
    return result;
}

AudioMixerSnapshot AudioMixer::FindSnapshot(std::string_view name) {
    for (int i = 0; i < GetSnapshotCount(); ++i) {
        if (m_snapshots[static_cast<size_t>(i)].name == name) return AudioMixerSnapshot(Self(), i);
    }
    return {};
}

const std::string& AudioMixer::GetSnapshotName(int snapshot) const {
    CheckSnapshot(snapshot);
    return m_snapshots[static_cast<size_t>(snapshot)].name;
}

AudioMixerSnapshot AudioMixer::GetCurrentSnapshot() {
    if (m_current < 0) return {};
    return AudioMixerSnapshot(Self(), m_current);
}

void AudioMixer::TransitionTo(int snapshot, float seconds) {
    CheckSnapshot(snapshot);
    if (!std::isfinite(seconds)) throw Error("a snapshot transition time must be a finite number");
    // One clock reading serves the groups and the start time alike, so they share the same
    // instant.
    const double now = Now();
    // A new transition starts from wherever the running one has got to.
    std::vector<float> from(m_groups.size());
    // This has to finish before m_to and the transition times are overwritten, as Blend reads
    // them. Interrupting a fade from 1 to 0 at its midpoint gives 0.5 here, so the new fade starts
    // there without a jump.
    for (size_t i = 0; i < from.size(); ++i) from[i] = Blend(static_cast<int>(i), now);
    m_from = std::move(from);
    m_to = m_snapshots[static_cast<size_t>(snapshot)].volumes;
    m_current = snapshot;
    m_transitionStart = now;
    // A length of 0 makes Blend return the target at once, without dividing by the length.
    m_transitionLength = seconds > 0.0f ? seconds : 0.0;
}

bool AudioMixer::IsTransitioning() const {
    // The end instant itself counts as finished, which agrees with Blend: there t is 1 and the
    // factor has reached the target.
    return m_transitionLength > 0.0 && Now() < m_transitionStart + m_transitionLength;
}

// Linear blend by elapsed time. Going from 1 to 0.2 over 2 seconds, 0.5 seconds in, t is 0.25 and
// the factor is 1 - 0.8 × 0.25 = 0.8. The clamp holds the target once the time is up. The index is
// not checked here, so callers must pass a valid one.
float AudioMixer::Blend(int group, double now) const {
    const size_t g = static_cast<size_t>(group);
    if (m_transitionLength <= 0.0) return m_to[g];
    const double t = std::clamp((now - m_transitionStart) / m_transitionLength, 0.0, 1.0);
    return static_cast<float>(m_from[g] + (m_to[g] - m_from[g]) * t);
}

float AudioMixer::GetSnapshotVolume(int group) const {
    CheckGroup(group);
    return Blend(group, Now());
}

float AudioMixer::GetEffectiveVolume(int group) const {
    CheckGroup(group);
    const double now = Now();
    float volume = m_groups[0].volume * Blend(0, now);
    // The master's own gain is already in volume, so multiplying again for group 0 would count it
    // twice. With master 0.5 × 1 and Music 0.8 × 0.5, Music comes to 0.5 × 0.4 = 0.2.
    if (group != 0) volume *= m_groups[static_cast<size_t>(group)].volume * Blend(group, now);
    return volume;
}

}  // namespace engine
