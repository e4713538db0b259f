/*
 * Holds two flags that Play, Pause and Stop set; no clock moves them, so a started player reports
 * playing until it is paused or stopped.
 */
#include "platform/anim/VideoPlayer.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void VideoPlayer::Reflect(TypeInfo<VideoPlayer>& t) {
    t.Field("m_playOnAwake", &VideoPlayer::m_playOnAwake)
        .Field("m_isLooping", &VideoPlayer::m_isLooping)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake() {
    if (m_playOnAwake) Play();
}

void VideoPlayer::Play() {
    m_playing = true;
    m_paused = false;
}

void VideoPlayer::Pause() {
    // Paused is reachable from playing alone, so pausing a stopped player changes nothing.
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_paused = false;
}

}  // namespace engine
