/*
 * Keeps the values of one evaluation as a flat list, searched linearly by path text, property and
 * channel, so that a channel has one entry. Set fills the list, Overlay and FadeTo blend a second
 * pose into it, and Apply writes the result to the objects. Blends that lack a value on one side
 * read it from the object under the root.
 */
#include "platform/anim/AnimPose.h"

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {
float Current(GameObject& root, const AnimPose::Channel& c, float fallback) {
    GameObject* target = ResolveAnimatedObject(root, *c.path);
    if (!target) return fallback;
    return ReadChannel(*target, c.property, c.channel).value_or(fallback);
}
}  // namespace

AnimPose::Channel* AnimPose::FindMutable(const std::string& path, AnimatedProperty property, int channel) {
    for (Channel& c : m_channels) {
        if (c.property == property && c.channel == channel && *c.path == path) return &c;
    }
    return nullptr;
}

const AnimPose::Channel* AnimPose::Find(const std::string& path, AnimatedProperty property,
                                        int channel) const {
    // The cast only shares the search; FindMutable changes nothing itself.
    return const_cast<AnimPose*>(this)->FindMutable(path, property, channel);
}

void AnimPose::Set(const std::string& path, AnimatedProperty property, int channel, float value) {
    if (Channel* c = FindMutable(path, property, channel)) {
        c->value = value;
        return;
    }
    // Keeps the address of the caller's string, which must therefore outlive the pose's use of it.
    m_channels.push_back({&path, property, static_cast<uint8_t>(channel), value});
}

void AnimPose::Overlay(const AnimPose& top, float weight, GameObject& root) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0.0f) return;
    for (const Channel& c : top.m_channels) {
        if (Channel* mine = FindMutable(*c.path, c.property, c.channel)) {
            mine->value = Mathf::LerpUnclamped(mine->value, c.value, weight);
        } else {
            // Full weight needs no look at the object. Otherwise an object at 2 with a top value
            // of 10 and weight 0.25 gives 4; if nothing can be read, the fallback makes the result
            // 10.
            const float from = weight >= 1.0f ? c.value : Current(root, c, c.value);
            m_channels.push_back(
                {c.path, c.property, c.channel, Mathf::LerpUnclamped(from, c.value, weight)});
        }
    }
}

void AnimPose::FadeTo(const AnimPose& to, float t, GameObject& root) {
    t = Mathf::Clamp01(t);
    const size_t own = m_channels.size();
    for (size_t i = 0; i < own; ++i) {
        Channel& c = m_channels[i];
        // A channel that `to` lacks moves toward the object's present value: 4 against 0 at t =
        // 0.25 gives 3.
        if (!to.Find(*c.path, c.property, c.channel))
            c.value = Mathf::LerpUnclamped(c.value, Current(root, c, c.value), t);
    }
    for (const Channel& c : to.m_channels) {
        if (Channel* mine = FindMutable(*c.path, c.property, c.channel)) {
            mine->value = Mathf::LerpUnclamped(mine->value, c.value, t);
        } else {
            m_channels.push_back(
                {c.path, c.property, c.channel, Mathf::LerpUnclamped(Current(root, c, c.value), c.value, t)});
        }
    }
}

void AnimPose::Apply(GameObject& root) const {
    std::vector<bool> done(m_channels.size(), false);
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (done[i]) continue;
        const Channel& first = m_channels[i];
        float values[4] = {0, 0, 0, 0};
        uint8_t mask = 0;
        // Gathers the channels of one property on one path, so the object gets a single write.
        // Channels 0 and 2, for instance, give mask 5, and channel 1 keeps its value.
        for (size_t j = i; j < m_channels.size(); ++j) {
            const Channel& c = m_channels[j];
            if (done[j] || c.property != first.property || *c.path != *first.path) continue;
            values[c.channel] = c.value;
            mask = static_cast<uint8_t>(mask | (1u << c.channel));
            done[j] = true;
        }
        // Looked up again for each group, after the writes of earlier groups.
        if (GameObject* target = ResolveAnimatedObject(root, *first.path); target && target->IsAlive()) {
            WriteChannels(*target, first.property, values, mask);
        }
    }
}

}  // namespace engine
