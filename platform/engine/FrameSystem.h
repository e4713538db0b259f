#pragma once

namespace engine {

// A module that takes part in the frame (physics, input, UI, tweens, animation, rendering). The
// host's frame function calls each hook at its place in the frame, systems in ascending order
// (World::AddSystem). Orders in use: input 100, network pump 200, UI pointer dispatch 300,
// physics 100, tweens 100, audio 150, animators 100, particles 200, rendering 100, UI drawing 200,
// device callbacks 250 (input step).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Step 1, after each round of FixedUpdate: transforms to bodies, the step, contact callbacks.
    virtual void FixedStep(float /*dt*/) {}
    // Step 2: input sampling, network pumping, UI pointer dispatch.
    virtual void SampleInput() {}
    // Step 4, after Update and routines: tweens.
    virtual void AfterUpdate() {}
    // Step 6: animators, then post-animation callbacks.
    virtual void Animate(float /*dt*/) {}
    // Step 8: drawing.
    virtual void Render() {}
    // Step 9, after end-of-frame routines: per-frame input edges clear.
    virtual void EndFrame() {}
    // The world is going away: drop references to its objects.
    virtual void Shutdown() {}
};

}  // namespace engine
