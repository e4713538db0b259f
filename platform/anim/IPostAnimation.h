#pragma once

namespace engine {

// A behaviour that adjusts what the animators wrote this frame (e.g. makes an animated position
// relative to where the element stood). Register it with Animators::AddPostAnimation (typically in
// OnEnable, removed in OnDisable); OnPostAnimation then runs in the animation step after every
// animator of the world was evaluated, while the behaviour is enabled on an active object.
class IPostAnimation {
public:
    virtual ~IPostAnimation() = default;
    virtual void OnPostAnimation() = 0;
};

}  // namespace engine
