/*
 * Lets touches freeze and resume a scene by ramping values over time. Awake collects the players
 * under the authored roots; from then on OnTouch picks Stop or Play, and both send animator speeds
 * and the global time scale through Ramp, which sets the value at once or starts a coroutine.
 * Videos have no ramp and pause or play immediately.
 */
#include "game/adcreative/CPIAnimationPlayer.h"

#include <utility>

#include "game/adcreative/CPICompletedEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

void CPIAnimationPlayer::Reflect(engine::TypeInfo<CPIAnimationPlayer>& t) {
    t.Field("m_sceneObjects", &CPIAnimationPlayer::m_sceneObjects)
        .Field("m_playStopTime", &CPIAnimationPlayer::m_playStopTime);
}

void CPIAnimationPlayer::Awake() {
    m_touch = BNGameplay::TouchArea::Input.Subscribe(
        GetLifeToken(), [this](BNGameplay::TouchArea::PressType press) { OnTouch(press); });
    m_completed =
        CPICompletedEvent::CPILevelComplete.Subscribe(GetLifeToken(), [this] { m_enabled = false; });
    // The lists are built once, so a player added under a root later is not controlled.
    for (const auto& root : m_sceneObjects) {
        engine::GameObject* object = root.Get();
        if (!object) continue;
        for (auto* animator : object->GetComponentsInChildren<engine::Animator>(true))
            m_animators.emplace_back(animator);
        for (auto* director : object->GetComponentsInChildren<engine::TimelinePlayer>(true))
            m_directors.emplace_back(director);
        for (auto* video : object->GetComponentsInChildren<engine::VideoPlayer>(true))
            m_videos.emplace_back(video);
    }
    // The scene starts frozen. m_playing is still false, so this leaves the time scale alone, and
    // the next line sets it to 1 whatever value was left behind.
    Stop(0.0f);
    engine::Time::SetTimeScale(1.0f);
}

void CPIAnimationPlayer::OnTouch(BNGameplay::TouchArea::PressType press) {
    if (!m_enabled) return;
    if (press == BNGameplay::TouchArea::PressType::DOWN)
        Stop(m_playStopTime);
    else
        Play(m_playStopTime);
}

void CPIAnimationPlayer::Stop(float time) {
    RampAnimators(1.0f, 0.0f, time);
    // Before the first Play there are no running timelines to hold, and without any timelines the
    // time scale is not touched at all.
    if (m_playing && !m_directors.empty())
        Ramp(1.0f, 0.0f, time, [](float value) { engine::Time::SetTimeScale(value); });
    for (const auto& video : m_videos)
        if (engine::VideoPlayer* live = video.Get()) live->Pause();
}

void CPIAnimationPlayer::Play(float time) {
    RampAnimators(0.0f, 1.0f, time);
    // The first release starts the timelines; after that they are only held by the time scale, so
    // raising it is enough.
    if (!m_playing) {
        for (const auto& director : m_directors)
            if (engine::TimelinePlayer* live = director.Get()) live->Play();
    } else if (!m_directors.empty()) {
        Ramp(0.0f, 1.0f, time, [](float value) { engine::Time::SetTimeScale(value); });
    }
    for (const auto& video : m_videos)
        if (engine::VideoPlayer* live = video.Get()) live->Play();
    // Set last because the branch above must still see the old value; it is not cleared again.
    m_playing = true;
}

void CPIAnimationPlayer::RampAnimators(float from, float to, float time) {
    for (const auto& animator : m_animators) {
        // The lambda outlives this loop, so it holds its own reference and looks the animator up
        // at every step in case it has been destroyed.
        engine::Ref<engine::Animator> target = animator;
        Ramp(from, to, time, [target](float value) {
            if (engine::Animator* live = target.Get()) live->SetSpeed(value);
        });
    }
}

void CPIAnimationPlayer::Ramp(float from, float to, float time, Setter setter) {
    // Written as a negation so that NaN also takes the immediate path. An inactive object also
    // gets the final value at once instead of a coroutine.
    if (!(time > 0.0f) || !GetGameObject()->IsActiveInHierarchy()) {
        setter(to);
        return;
    }
    StartCoroutine(RampRoutine(from, to, time, std::move(setter)));
}

// Going from 1 to 0 over 0.25 s, the value after 0.1 s is 1 - 0.4 = 0.6. The arguments are taken
// by value because the routine lives on across frames.
engine::Routine CPIAnimationPlayer::RampRoutine(float from, float to, float time, Setter setter) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        setter(from + (to - from) * (elapsed / time));
        co_await engine::NextFrame{};
        // Scaled time would stand still at time scale 0, and the ramp back up could never advance.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The loop ends at or past the full time without setting the end value, so it is set exactly
    // here.
    setter(to);
}
