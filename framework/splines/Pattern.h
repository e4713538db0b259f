#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class PatternMovement;

// Plays the pattern movements of its object one after another, forward, backward or ping-pong.
// The time a movement runs past its end is carried into the next one: a carried time of a whole
// movement or more skips that movement.
class Pattern : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Pattern>& t);

    void PlayPattern() { PlayNext(); }
    void StopPattern();

    void SetPingPong(bool pingpong) { m_pingpong = pingpong; }
    void SetBackwards(bool backwards) { m_backWards = backwards; }
    void SetSpeedMultiplier(float multiplier) { m_speedMultiplier = multiplier; }
    void SetTimeOffset(float offset) { m_timeOffset = offset; }
    void SetPlayOnStart(bool play) { m_playOnStart = play; }
    int GetCurrent() const { return m_current; }
    bool IsGoingBackwards() const { return m_backWards; }
    const std::vector<engine::Ref<PatternMovement>>& Movements() const { return m_movements; }

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayNext();
    void Step();
    void Unstep();

    std::vector<engine::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1.0f;
    float m_timeOffset = 0.0f;
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

}  // namespace BNGameplay
