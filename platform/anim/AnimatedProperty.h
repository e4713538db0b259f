#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// What a clip curve writes on its target object. Names as authored:
//   "localPosition", "localEulerAngles" (degrees), "localScale"  — channels .x .y .z
//   "color" (an IAnimatableColor component)                       — channels .r .g .b .a
//   "alpha" (an IAnimatableAlpha component), "active" (the object's own active flag; > 0.5 is on)
enum class AnimatedProperty : uint8_t { LocalPosition, LocalEulerAngles, LocalScale, Color, Alpha, Active };

// One authored property name: the property and one channel, or -1 for all of its channels.
struct PropertyChannel {
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int channel = -1;
};

int ChannelCount(AnimatedProperty property);
std::string_view PropertyName(AnimatedProperty property);
// Throws engine::Error for a name outside the list above.
PropertyChannel ParsePropertyName(std::string_view name);

// The object a curve path names below `root` ("" is the root itself, "A/B" a descendant, inactive
// ones included); null when there is none.
GameObject* ResolveAnimatedObject(GameObject& root, const std::string& path);
// The current value of one channel on `target`; none when the object has nothing to animate there.
std::optional<float> ReadChannel(const GameObject& target, AnimatedProperty property, int channel);
// Writes the channels of `values` whose bit is set in `mask` (bit i = channel i); the others keep
// their current value. Does nothing when the object has no such property.
void WriteChannels(GameObject& target, AnimatedProperty property, const float* values, uint8_t mask);

}  // namespace engine
