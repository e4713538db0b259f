/*
 * Implements a clock whose whole state is m_time and m_playing. The controls only set these two,
 * and Advance moves the time and fires the end event.
 */
#include "platform/anim/TimelinePlayer.h"

#include <cmath>

#include "platform/anim/Animators.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace engine {

void TimelinePlayer::Reflect(TypeInfo<TimelinePlayer>& t) {
    t.Field("m_duration", &TimelinePlayer::m_duration)
        .Field("m_playOnAwake", &TimelinePlayer::m_playOnAwake)
        .Field("m_onEnd", &TimelinePlayer::m_onEnd)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Pause", &TimelinePlayer::Pause)
        .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::Awake() {
    // An authored duration does not pass through SetDuration, so NaN, infinity and negatives
    // become 0 here, before Play compares against it.
    if (!std::isfinite(m_duration) || m_duration < 0.0) m_duration = 0.0;
    GetWorld()->Service<Animators>().Add(this);
    if (m_playOnAwake) Play();
}

void TimelinePlayer::OnDestroy() {
    if (Animators* service = GetWorld()->FindService<Animators>()) service->Remove(this);
}

void TimelinePlayer::Play() {
    // Rewinds only when stopped at the end. If SetTime moved a running timeline there, Play leaves
    // it and the next Advance fires the end.
    if (m_time >= m_duration && !m_playing) m_time = 0.0;
    m_playing = true;
}

void TimelinePlayer::Pause() {
    m_playing = false;
}

void TimelinePlayer::Stop() {
    m_playing = false;
    m_time = 0.0;
}

void TimelinePlayer::SetTime(double seconds) {
    if (!std::isfinite(seconds)) throw Error("timeline time must be a finite number");
    m_time = seconds < 0.0 ? 0.0 : (seconds > m_duration ? m_duration : seconds);
}

void TimelinePlayer::SetDuration(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) throw Error("timeline duration must be 0 or more seconds");
    m_duration = seconds;
    if (m_time > m_duration) m_time = m_duration;
}

void TimelinePlayer::Advance(float dt) {
    // Written as a negated comparison so that NaN is refused along with negative steps.
    if (!m_playing || !(dt >= 0.0f)) return;
    m_time += static_cast<double>(dt);
    if (m_time < m_duration) return;
    // With duration 2, time 1.99 and a step of 0.02, the clock reaches 2.01 and is set back to 2.
    // Time and flag are settled before the event, so a listener that calls Play restarts from 0.
    m_time = m_duration;
    m_playing = false;
    m_onEnd.Invoke();
}

}  // namespace engine
