#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"

namespace engine {

template <class T>
class TypeInfo;

// A stand-in for an authored sequence: a clock of `m_duration` seconds that runs on the game's
// scaled time (so time scale 0 holds it) in the frame's animation step, and calls `m_onEnd` once
// when it reaches the end, where it stops. Authored fields: "m_duration", "m_playOnAwake"
// (default false), "m_onEnd" (a binding). Bindable methods: Play, Pause, Stop.
class TimelinePlayer : public Behaviour {
public:
    static void Reflect(TypeInfo<TimelinePlayer>& t);

    // Runs from the current time; a finished timeline starts again from 0.
    void Play();
    // Holds the current time.
    void Pause();
    // Stops and goes back to 0.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    double GetTime() const { return m_time; }
    // Clamped to 0..duration; does not fire the end.
    void SetTime(double seconds);
    double GetDuration() const { return m_duration; }
    void SetDuration(double seconds);
    // Called (bound calls, then listeners) each time the timeline reaches its end.
    EventBinding& OnEnd() { return m_onEnd; }

    // Moves the clock on by `dt` scaled seconds while playing (the Animators service calls it).
    void Advance(float dt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    double m_duration = 0.0;
    bool m_playOnAwake = false;
    EventBinding m_onEnd;
    double m_time = 0.0;
    bool m_playing = false;
};

}  // namespace engine
