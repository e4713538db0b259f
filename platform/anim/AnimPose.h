#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimatedProperty.h"

namespace engine {

class GameObject;

// The values one evaluation wants written, one per (path, property, channel). Paths point into
// the clips that produced them, so a pose lives only as long as one evaluation.
class AnimPose {
public:
    struct Channel {
        const std::string* path;
        AnimatedProperty property;
        uint8_t channel;
        float value;
    };

    void Clear() { m_channels.clear(); }
    bool Empty() const { return m_channels.empty(); }
    const std::vector<Channel>& Channels() const { return m_channels; }
    // Sets (or adds) one channel.
    void Set(const std::string& path, AnimatedProperty property, int channel, float value);
    const Channel* Find(const std::string& path, AnimatedProperty property, int channel) const;

    // Layers: `top` over this pose with `weight` (0..1). A channel only `top` has blends from the
    // value the object holds now.
    void Overlay(const AnimPose& top, float weight, GameObject& root);
    // Cross-fades: this pose (the state faded out) toward `to` by `t` (0..1). A channel only one
    // side has blends with the value the object holds now.
    void FadeTo(const AnimPose& to, float t, GameObject& root);

    // Writes every channel onto the objects below `root` (missing objects are skipped).
    void Apply(GameObject& root) const;

private:
    Channel* FindMutable(const std::string& path, AnimatedProperty property, int channel);
    std::vector<Channel> m_channels;
};

}  // namespace engine
