#pragma once

namespace engine {

// A component with one opacity value clips may animate (property "alpha"), e.g. a canvas group.
// The animator writes the first such component on the target object.
class IAnimatableAlpha {
public:
    virtual ~IAnimatableAlpha() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
