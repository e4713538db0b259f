/*
 * Maps authored property names to enum values and channel numbers, and moves single floats between
 * those channels and live objects. One table drives the naming side. Reading and writing switch on
 * the property: the transform for position, angles and scale, an interface component for color and
 * alpha, and the object itself for its active flag.
 */
#include "platform/anim/AnimatedProperty.h"

#include <array>

#include "platform/anim/IAnimatableAlpha.h"
#include "platform/anim/IAnimatableColor.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
struct PropertyEntry {
    AnimatedProperty property;
    std::string_view name;
    // A letter's position is its channel number; empty means a single value that takes no suffix.
    std::string_view channels;  // channel suffix letters
};
// EntryOf indexes this table by enum value, so the rows must stay in the order of
// AnimatedProperty.
constexpr std::array<PropertyEntry, 6> PROPERTIES = {{
    {AnimatedProperty::LocalPosition, "localPosition", "xyz"},
    {AnimatedProperty::LocalEulerAngles, "localEulerAngles", "xyz"},
    {AnimatedProperty::LocalScale, "localScale", "xyz"},
    {AnimatedProperty::Color, "color", "rgba"},
    {AnimatedProperty::Alpha, "alpha", ""},
    {AnimatedProperty::Active, "active", ""},
}};

const PropertyEntry& EntryOf(AnimatedProperty property) {
    return PROPERTIES[static_cast<size_t>(property)];
}

Vector3 ReadVector(const Transform& t, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return t.GetLocalPosition();
        case AnimatedProperty::LocalEulerAngles:
            return t.GetLocalEulerAngles();
        // Stands for LocalScale; the callers pass just the three transform properties.
        default:
            return t.GetLocalScale();
    }
}
}  // namespace

int ChannelCount(AnimatedProperty property) {
    const auto letters = EntryOf(property).channels.size();
    // A property without letters still has one value, channel 0.
    return letters == 0 ? 1 : static_cast<int>(letters);
}

std::string_view PropertyName(AnimatedProperty property) {
    return EntryOf(property).name;
}

// "color.b" gives Color with channel 2, and plain "color" gives channel -1. "alpha.x" throws,
// because alpha has no letters to match.
PropertyChannel ParsePropertyName(std::string_view name) {
    const size_t dot = name.find('.');
    // Without a dot, the count is npos and the head is the whole name.
    const std::string_view head = name.substr(0, dot);
    for (const PropertyEntry& entry : PROPERTIES) {
        if (entry.name != head) continue;
        if (dot == std::string_view::npos) return {entry.property, -1};
        const std::string_view suffix = name.substr(dot + 1);
        // Exactly one letter is accepted, so "color." and "localScale.xy" both end in the error
        // below.
        const size_t at = suffix.size() == 1 ? entry.channels.find(suffix[0]) : std::string_view::npos;
        if (at == std::string_view::npos) {
            throw Error("property '" + std::string(name) + "' has no such channel" +
                        (entry.channels.empty() ? std::string(" (it has one value)")
                                                : " (channels: " + std::string(entry.channels) + ")"));
        }
        return {entry.property, static_cast<int>(at)};
    }
    throw Error("unknown property '" + std::string(name) +
                "' (localPosition, localEulerAngles, localScale, color, alpha, active)");
}

GameObject* ResolveAnimatedObject(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

std::optional<float> ReadChannel(const GameObject& target, AnimatedProperty property, int channel) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalEulerAngles:
        case AnimatedProperty::LocalScale:
            // The channel must be 0 to 2 here, and 0 to 3 for color; it is used as an index
            // unchecked.
            return ReadVector(*target.GetTransform(), property)[channel];
        case AnimatedProperty::Color: {
            const auto* color = target.GetComponent<IAnimatableColor>();
            if (!color) return std::nullopt;
            return color->GetColor()[channel];
        }
        case AnimatedProperty::Alpha: {
            const auto* alpha = target.GetComponent<IAnimatableAlpha>();
            if (!alpha) return std::nullopt;
            return alpha->GetAlpha();
        }
        case AnimatedProperty::Active:
            // The flag becomes 1 or 0, which the 0.5 threshold in WriteChannels turns back into
            // the same state.
            return target.IsActiveSelf() ? 1.0f : 0.0f;
    }
    return std::nullopt;
}

void WriteChannels(GameObject& target, AnimatedProperty property, const float* values, uint8_t mask) {
    Transform& transform = *target.GetTransform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalEulerAngles:
        case AnimatedProperty::LocalScale: {
            // Starts from the current vector so that channels outside the mask are written back as
            // they were: mask 5 replaces x and z and keeps y.
            Vector3 v = ReadVector(transform, property);
            for (int i = 0; i < 3; ++i) {
                if (mask & (1u << i)) v[i] = values[i];
            }
            if (property == AnimatedProperty::LocalPosition) {
                transform.SetLocalPosition(v);
            } else if (property == AnimatedProperty::LocalEulerAngles) {
                transform.SetLocalEulerAngles(v);
            } else {
                transform.SetLocalScale(v);
            }
            return;
        }
        case AnimatedProperty::Color: {
            auto* color = target.GetComponent<IAnimatableColor>();
            if (!color) return;
            // The same read, merge and write as for vectors, over four channels.
            Color c = color->GetColor();
            for (int i = 0; i < 4; ++i) {
                if (mask & (1u << i)) c[i] = values[i];
            }
            color->SetColor(c);
            return;
        }
        case AnimatedProperty::Alpha: {
            if (auto* alpha = target.GetComponent<IAnimatableAlpha>(); alpha && (mask & 1u)) {
                alpha->SetAlpha(values[0]);
            }
            return;
        }
        case AnimatedProperty::Active: {
            // Exactly 0.5 counts as off.
            const bool active = values[0] > 0.5f;
            // Skips the call when the state already matches, so a curve sampled again and again
            // does not set the flag each time.
            if ((mask & 1u) && target.IsActiveSelf() != active) target.SetActive(active);
            return;
        }
    }
}

}  // namespace engine
