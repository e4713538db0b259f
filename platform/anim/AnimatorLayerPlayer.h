#pragma once
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

class AnimPose;
class GameObject;

// The playback of one controller layer: the current state and its normalised time, and an
// optional cross-fade into a next state. During a cross-fade the state being left stays the
// current one; the state fading in becomes current once the fade is over.
class AnimatorLayerPlayer {
public:
    struct Playback {
        int state = -1;
        float normalizedTime = 0.0f;
        bool fresh = true;  // entered since the last advance: events at its start time are still due
    };

    // Plays layer `layer` of `controller`, starting in its default state. The controller must
    // outlive the player (layers added to it later do not disturb it).
    AnimatorLayerPlayer(const AnimatorController& controller, int layer);

    const AnimatorControllerLayer& Layer() const {
        return m_controller->GetLayers()[static_cast<size_t>(m_layerIndex)];
    }
    const Playback& Current() const { return m_current; }
    bool InTransition() const { return m_next.state >= 0; }
    const Playback& Next() const { return m_next; }
    // Seconds of a state's clip (0 without one).
    float LengthOf(int state) const;

    // Switches at once and ends any cross-fade. A non-finite `normalizedTime` keeps the time of a
    // state that is already playing (or fading in) and starts any other from 0.
    void Play(int state, float normalizedTime);
    // Fades to `state` over `normalizedDuration` × the length of the state being left, starting it
    // at `normalizedOffset`; with nothing to fade over, it plays at once.
    void CrossFade(int state, float normalizedDuration, float normalizedOffset);
    // Moves time on by `dt` seconds (already scaled by the animator's speed; each state applies
    // its own speed), following non-looping states into their next state. The events passed are
    // appended to `fired` in the order they are passed.
    void Advance(float dt, std::vector<AnimationEvent>& fired);
    // The layer's values at the current times into `pose` (cleared first); `scratch` holds the
    // state fading in.
    void Sample(AnimPose& pose, AnimPose& scratch, GameObject& root) const;

private:
    float StartTime(int state, float normalizedTime) const;
    float Step(Playback& playback, float dt, std::vector<AnimationEvent>& fired) const;
    void SampleOne(const Playback& playback, AnimPose& pose) const;

    const AnimatorController* m_controller;
    int m_layerIndex;
    Playback m_current;
    Playback m_next;
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
};

}  // namespace engine
