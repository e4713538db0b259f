#pragma once
#include "platform/engine/Behaviour.h"

namespace engine {

template <class T>
class TypeInfo;

// A stand-in for a video surface: it keeps the play and pause state scenes drive, and decodes
// nothing. Authored fields: "m_playOnAwake" (default false), "m_isLooping". Bindable methods:
// Play, Pause, Stop.
class VideoPlayer : public Behaviour {
public:
    static void Reflect(TypeInfo<VideoPlayer>& t);

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    // Paused after playing (Stop clears it).
    bool IsPaused() const { return m_paused; }
    bool IsLooping() const { return m_isLooping; }
    void SetLooping(bool loop) { m_isLooping = loop; }

protected:
    void Awake() override;

private:
    bool m_playOnAwake = false;
    bool m_isLooping = false;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace engine
