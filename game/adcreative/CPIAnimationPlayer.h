#pragma once
#include <functional>
#include <vector>

#include "framework/widgets/TouchArea.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class TimelinePlayer;
class VideoPlayer;
template <class T>
class TypeInfo;
}  // namespace engine

// Freezes the ad creative while a finger is down and runs it while the finger is lifted: the
// animators, timelines and videos under the authored roots slow to a stop over m_playStopTime on a
// press and speed back up on a release (ramps in unscaled time). The first release starts the
// timelines; later ones bring the game's time scale back from 0, which holds them. Once the
// creative's sequence has completed, touches change nothing.
class CPIAnimationPlayer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CPIAnimationPlayer>& t);

    void Stop(float time);
    void Play(float time);
    bool IsPlaying() const { return m_playing; }
    bool IsTouchEnabled() const { return m_enabled; }

    std::vector<engine::Ref<engine::GameObject>> m_sceneObjects;
    float m_playStopTime = 0.25f;

protected:
    void Awake() override;

private:
    using Setter = std::function<void(float)>;
    void OnTouch(BNGameplay::TouchArea::PressType press);
    // Sets `to` at once for time 0, else lerps from `from` each frame in unscaled time, then sets `to`.
    void Ramp(float from, float to, float time, Setter setter);
    static engine::Routine RampRoutine(float from, float to, float time, Setter setter);
    void RampAnimators(float from, float to, float time);

    std::vector<engine::Ref<engine::Animator>> m_animators;
    std::vector<engine::Ref<engine::TimelinePlayer>> m_directors;
    std::vector<engine::Ref<engine::VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;
    engine::Subscription m_touch;
    engine::Subscription m_completed;
};
