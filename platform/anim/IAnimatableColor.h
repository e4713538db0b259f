#pragma once
#include "platform/math/Color.h"

namespace engine {

// A component whose colour clips may animate (property "color", channels "color.r" .. "color.a").
// A UI image or text implements it; the animator writes the first such component on the target
// object. A clip that animates only some channels reads the others back first.
class IAnimatableColor {
public:
    virtual ~IAnimatableColor() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
