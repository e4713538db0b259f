#pragma once
#include <functional>
#include <span>

#include "framework/splines/DirectionVector.h"
#include "framework/splines/Spline.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Animates one transform's rotation, scale, local position or position along a spline over a
// time window, shaped by a curve, with extra passes, ping-pong and reversal. When a pass ends with
// no passes left it stops and hands its overshoot (the time past the end) to the callback.
class PatternMovement : public engine::Behaviour {
public:
    enum class TYPE { DELAY = 0, ROTATION = 1, SCALE = 2, POSITION = 3, SPLINE = 4 };
    using Callback = std::function<void(float leftover)>;

    static void Reflect(engine::TypeInfo<PatternMovement>& t);

    void Play(Callback callback = nullptr, float timeOffset = 0.0f, float speedMultiplier = 1.0f);
    void PlayBackwards(Callback callback = nullptr, float timeOffset = 0.0f, float speedMultiplier = 1.0f);
    // Resets the run state; with `reset` the target also returns to where the movement starts.
    void Stop(bool reset = true);
    void Pause() { m_active = false; }
    void SetLoops(int loops);
    void SetMovementTarget(engine::Transform* target) { m_MovementTransform = target; }
    void ApplyOffset(engine::Vector3 offset);
    void SetPositionInitial(engine::Vector3 position) { m_initial = position; }
    void SetPositionEnd(engine::Vector3 position) { m_end = position; }
    void GrabRotationInitial();
    void GrabRotationEnd();
    void GrabScaleInitial();
    void GrabScaleEnd();

    // Set-up in code (what a scene would author).
    void SetType(TYPE type) { m_type = type; }
    void SetValues(engine::Vector3 initial, engine::Vector3 end) {
        m_initial = initial;
        m_end = end;
    }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetCurve(engine::AnimationCurve curve);
    void SetPingPong(bool pingpong) { m_pingpong = pingpong; }
    void SetReversed(bool reversed) { m_reversed = reversed; }
    void SetInitialTime(float seconds) { m_initialTime = seconds; }
    void SetSpline(Spline* spline) { m_spline = spline; }
    void SetOrientation(bool orientate, DirectionVector up) {
        m_orientateToSplineDirection = orientate;
        m_rotationDirectionVector = up;
    }
    // Hands the movement to a Pattern, which plays it: it no longer plays, loops or ping-pongs by
    // itself.
    void DriveByPattern();

    int Loops() const { return m_loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    engine::Vector3 Initial() const { return m_initial; }
    engine::Vector3 End() const { return m_end; }
    engine::Vector3 GetStart() const { return m_initial; }
    engine::Vector3 GetEnd() const { return m_end; }
    engine::Transform* MovementTransform() const;
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    // The spline's point at t; the origin without a spline.
    engine::Vector3 GetSplinePoint(float t) const;
    int GetSplineCount() const;
    engine::Color GetSplineDirectionColour() const { return m_directionColour; }
    bool IsActive() const { return m_active; }
    bool IsReversedNow() const { return m_internalReversed; }
    float GetTimer() const { return m_timer; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed);
    void Apply(float ratio);
    void SetLocalPosition(engine::Transform& target, engine::Vector3 position) const;

    TYPE m_type = TYPE::DELAY;
    engine::Vector3 m_initial;
    engine::Vector3 m_end{1.0f, 1.0f, 1.0f};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 1.0f;
    int m_loops = 0;
    engine::AnimationCurve m_curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_initialTime = 0.0f;
    float m_timeOffset = 0.0f;
    bool m_playAtStart = false;
    engine::Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Color m_directionColour{0.0f, 1.0f, 0.0f, 1.0f};

    float m_timer = 0.0f;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1.0f;
    engine::Ref<engine::Transform> m_MovementTransform;
};

std::span<const engine::EnumName<PatternMovement::TYPE>> EnumNames(PatternMovement::TYPE);

}  // namespace BNGameplay
