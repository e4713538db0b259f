#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Asset.h"

namespace engine {

class AnimPose;

// One animated channel: keys by time, read linearly between keys (or held until the next key when
// stepped; the "active" property is always stepped). Before the first key and after the last the
// end keys hold.
struct ClipCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::string path;  // "" for the animator's own object, "Child/Grandchild" below it
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int channel = 0;
    bool stepped = false;
    std::vector<Key> keys;  // sorted by time

    float Evaluate(float time) const;
};

// Keyframed animation of local position, rotation, scale, UI colour and alpha and active flags,
// with events. Loaded from assets/Resources/<path>.anim.json (see AnimationClipReader) or built
// in code.
class AnimationClip : public Asset {
public:
    // The authored length, else the time of the last key or event (0 for an empty clip).
    float GetLength() const;
    void SetLength(float seconds) { m_length = seconds; }
    // The loop flag states use when their controller does not say.
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    const std::vector<ClipCurve>& GetCurves() const { return m_curves; }
    // Sorted by time.
    const std::vector<AnimationEvent>& GetEvents() const { return m_events; }
    // Keys are sorted by time here; throws engine::Error for a curve without keys.
    void AddCurve(ClipCurve curve);
    void AddEvent(AnimationEvent event);

    // Every curve's value at `time` (seconds, already wrapped or clamped by the caller).
    void Sample(float time, AnimPose& pose) const;

private:
    std::optional<float> m_length;
    bool m_loop = false;
    std::vector<ClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
