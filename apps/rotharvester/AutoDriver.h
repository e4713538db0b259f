#pragma once
#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Vector2.h"

class LevelController;

namespace engine {
class Camera;
class World;
struct Vector3;
}  // namespace engine

// The scripted driver of --autoplay: holds a finger on the screen and pushes the joystick toward the
// nearest standing zombie, through the same pointer path a player's finger takes; with a full trunk
// it drives to the furnace and waits there, once it has the coins it buys one shop item, and when
// the gates open it drives through them into the next base.
class AutoDriver : public engine::WorldService, public engine::FrameSystem {
public:
    // Before the input system samples (order 100), so the finger moves in this frame.
    static constexpr int ORDER = 50;
    static constexpr int RETARGET_FRAMES = 15;

    explicit AutoDriver(engine::World& world);
    ~AutoDriver() override;

    void SampleInput() override;

private:
    // Taps away a popup that covers the play (consent, shop); true while it is busy with that.
    bool AnswerConsent();
    void Release();
    // The stage whose end gates stand open and whose next base is still ahead, or none.
    const LevelController* OpenGates() const;
    // Aims through the open gates at the next base behind them.
    void AimAtTheNextBase(const LevelController& level, const engine::Vector3& at);
    template <class T>
    const T* Nearest(const engine::Vector3& at) const;
    void Steer(const engine::Vector3& at, const engine::Camera& camera);

    engine::World& m_world;
    bool m_pressed = false;
    int m_framesToRetarget = 0;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    bool m_hasTarget = false;
    float m_stickX = 0.0f;
    float m_stickY = 0.0f;
    bool m_hasStick = false;
    bool m_atStation = false;
    bool m_toBase = false;
    bool m_bought = false;
    bool m_tapHeld = false;
    engine::Vector2 m_tapAt;
};
