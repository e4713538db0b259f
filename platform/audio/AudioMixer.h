#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/Asset.h"

namespace engine {

// A mixer: ordered named groups (the first is the master, every other group feeds it) and named
// snapshots. Loaded from `<path>.mixer.json`:
//
//   { "groups": [ {"name": "Master", "volume": 1}, {"name": "Music", "volume": 0.8}, {"name": "SFX"} ],
//     "snapshots": [ {"name": "All", "volumes": {}}, {"name": "None", "volumes": {"Master": 0}} ],
//     "startSnapshot": "All" }
//
// Volumes are linear gains in 0..1 (a group's defaults to 1). A snapshot gives a factor per group
// (1 for a group it does not list). A source routed to group g plays at
//   source volume × volume(g) × snapshot(g) × volume(master) × snapshot(master)
// (the master's factors counted once). The start snapshot (default: the first) applies at load.
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    // Throws engine::Error naming what is wrong with the text.
    static std::shared_ptr<AudioMixer> Parse(std::string name, std::string_view json);

    const std::string& GetName() const { return m_name; }

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // Every group, master first, in authored order.
    std::vector<AudioMixerGroup> GetGroups();
    // Groups whose path ("Master", "Master/Music") contains `subPath`; "" gives every group.
    std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath);
    // An empty handle when no group has that name.
    AudioMixerGroup FindGroup(std::string_view name);
    AudioMixerGroup GetMasterGroup();
    const std::string& GetGroupName(int group) const;
    std::string GetGroupPath(int group) const;
    float GetGroupVolume(int group) const;
    // Clamped to 0..1; throws engine::Error for a bad index or a non-finite volume.
    void SetGroupVolume(int group, float volume);

    int GetSnapshotCount() const { return static_cast<int>(m_snapshots.size()); }
    std::vector<AudioMixerSnapshot> GetSnapshots();
    AudioMixerSnapshot FindSnapshot(std::string_view name);
    const std::string& GetSnapshotName(int snapshot) const;
    // The snapshot last transitioned to (empty before any, when the mixer has none).
    AudioMixerSnapshot GetCurrentSnapshot();
    // See AudioMixerSnapshot::TransitionTo. Negative times count as 0.
    void TransitionTo(int snapshot, float seconds);
    bool IsTransitioning() const;

    // The snapshot's factor for a group now (mid-blend during a transition).
    float GetSnapshotVolume(int group) const;
    // What a source routed to the group is multiplied by (the formula above).
    float GetEffectiveVolume(int group) const;

private:
    struct Group {
        std::string name;
        float volume = 1.0f;
    };
    struct Snapshot {
        std::string name;
        std::vector<float> volumes;  // one per group
    };
    void CheckGroup(int group) const;
    void CheckSnapshot(int snapshot) const;
    std::shared_ptr<AudioMixer> Self();
    float Blend(int group, double now) const;

    std::string m_name;
    std::vector<Group> m_groups;
    std::vector<Snapshot> m_snapshots;
    int m_current = -1;
    std::vector<float> m_from;  // snapshot factors at the start of the running transition
    std::vector<float> m_to;
    double m_transitionStart = 0.0;
    double m_transitionLength = 0.0;
};

}  // namespace engine
