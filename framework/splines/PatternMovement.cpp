/*
 * Runs a timer through a window of one duration and turns its progress into a pose of the target
 * transform. Playing only sets the run state; the per-frame update then advances the timer,
 * applies the pose and, at the end of the window, either starts another pass or stops and reports
 * the leftover time. A pattern on the same object uses that report to start its next movement, so
 * a driven movement must have no passes of its own. The authored settings stay apart from the run
 * state, which is rebuilt from them on play and on stop.
 */
#include "framework/splines/PatternMovement.h"

#include <algorithm>
#include <utility>

#include "framework/splines/Pattern.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace BNGameplay {

using engine::Vector3;

namespace {

constexpr engine::EnumName<PatternMovement::TYPE> TYPE_NAMES[] = {
    {PatternMovement::TYPE::DELAY, "DELAY"},   {PatternMovement::TYPE::ROTATION, "ROTATION"},
    {PatternMovement::TYPE::SCALE, "SCALE"},   {PatternMovement::TYPE::POSITION, "POSITION"},
    {PatternMovement::TYPE::SPLINE, "SPLINE"},
};

}  // namespace

// The argument only selects the overload, and the table is static, so the returned span does not
// dangle.
std::span<const engine::EnumName<PatternMovement::TYPE>> EnumNames(PatternMovement::TYPE) {
    return TYPE_NAMES;
}

// Registers the authored settings only. The timer, active flag, current direction, remaining
// passes, callback and speed are run state and stay out.
void PatternMovement::Reflect(engine::TypeInfo<PatternMovement>& t) {
    t.Field("m_type", &PatternMovement::m_type)
        .Field("m_initial", &PatternMovement::m_initial)
        .Field("m_end", &PatternMovement::m_end)
        .Field("m_pingpong", &PatternMovement::m_pingpong)
        .Field("m_reversed", &PatternMovement::m_reversed)
        .Field("m_duration", &PatternMovement::m_duration)
        .Field("m_loops", &PatternMovement::m_loops)
        .Field("m_curve", &PatternMovement::m_curve)
        .Field("m_initialTime", &PatternMovement::m_initialTime)
        .Field("m_timeOffset", &PatternMovement::m_timeOffset)
        .Field("m_playAtStart", &PatternMovement::m_playAtStart)
        .Field("m_spline", &PatternMovement::m_spline)
        .Field("m_rotationDirectionVector", &PatternMovement::m_rotationDirectionVector)
        .Field("m_orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection)
        .Field("m_directionColour", &PatternMovement::m_directionColour)
        .Field("m_MovementTransform", &PatternMovement::m_MovementTransform);
}

void PatternMovement::Awake() {
    if (GetComponent<Pattern>()) DriveByPattern();
}

// Assigns fixed values, so it does no harm that both this class's Awake and the pattern's call it.
// Loops must be 0 because the callback fires only when no passes are left: with an endless count
// the pattern would never reach its next movement.
void PatternMovement::DriveByPattern() {
    m_playAtStart = false;
    m_loops = 0;
    m_timeOffset = 0.0f;
    m_pingpong = false;
}

void PatternMovement::Start() {
    if (m_playAtStart) Play(nullptr, m_timeOffset, 1.0f);
}

// Falls back to the object's own transform, so the methods here use the result without a null
// check.
engine::Transform* PatternMovement::MovementTransform() const {
    engine::Transform* target = m_MovementTransform.Get();
    return target ? target : GetTransform();
}

void PatternMovement::SetCurve(engine::AnimationCurve curve) {
    m_curve = std::move(curve);
}

// Replaces the previous run, including its callback, which is dropped without being called. The
// target is not moved until the next Update. The offset is added as it is; the speed multiplier
// scales only the frame time added later.
void PatternMovement::Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed) {
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_active = true;
    m_internalReversed = reversed;
    m_currentLoops = m_loops;
    m_timer = m_initialTime + timeOffset;
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Begin(std::move(callback), timeOffset, speedMultiplier, m_reversed);
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    // Relative to the authored direction: a movement authored as reversed runs from its initial
    // value to its end here.
    Begin(std::move(callback), timeOffset, speedMultiplier, !m_reversed);
}

void PatternMovement::Update() {
    if (!m_active) return;
    const float end = m_initialTime + m_duration;
    // A carried offset can put the timer past the window already; the pose is then not applied and
    // the code below ends the pass.
    if (m_timer < end) {
        m_timer += engine::Time::deltaTime() * m_speedMultiplier;
        float t = m_timer;
        if (t > m_duration && m_initialTime > 0.0f) t -= m_duration;
        // A pass of no length is complete at once.
        const float ratio = m_duration > 0.0f ? std::min(t / m_duration, 1.0f) : 1.0f;
        Apply(ratio);
    }
    // Tested again because the timer may have just advanced. With a duration of 2 and no initial
    // time, a timer going from 1.9 to 2.15 applies ratio 1 and leaves an overshoot of 0.15.
    if (m_timer < end) return;
    const float overshoot = m_timer - end;
    // The count holds extra passes: 2 loops give three passes in all.
    if (m_currentLoops != 0) {
        if (m_currentLoops > 0) --m_currentLoops;  // negative counts stay negative: endless
        // Carrying the overshoot over keeps repeated passes from drifting by part of a frame each
        // time.
        m_timer = m_initialTime + overshoot;
        if (m_pingpong) m_internalReversed = !m_internalReversed;
        return;
    }
    // Cleared before the callback runs, because a replay started from it sets the flag again and
    // that must stand.
    m_active = false;
    // Moved out first: the callback may play this movement again and store a new one.
    Callback callback = std::move(m_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_callback = nullptr;
    if (callback) callback(overshoot);
}

void PatternMovement::SetLocalPosition(engine::Transform& target, Vector3 position) const {
    if (const engine::Transform* parent = target.GetParent()) {
        // Divided by the parent's scale so the path in the world stays as authored; an axis the
        // parent flattens to 0 is left as it is.
        const Vector3 scale = parent->GetLossyScale();
        // With a parent scale of 2, an authored x of 4 is stored as 2, which the parent scales
        // back to 4.
        if (scale.x != 0.0f) position.x /= scale.x;
        if (scale.y != 0.0f) position.y /= scale.y;
        if (scale.z != 0.0f) position.z /= scale.z;
    }
    target.SetLocalPosition(position);
}

void PatternMovement::Apply(float ratio) {
    engine::Transform* target = MovementTransform();
    // Reversing swaps the ends but reads the curve in the same direction, so an ease-in stays an
    // ease-in. From 0 to 10 with a curve value of 0.25 the result is 2.5, or 7.5 when reversed.
    // The clamp holds curves that swing past 0 or 1 to the two ends.
    const Vector3 from = m_internalReversed ? m_end : m_initial;
    const Vector3 to = m_internalReversed ? m_initial : m_end;
    const Vector3 value = from + (to - from) * engine::Mathf::Clamp01(m_curve.Evaluate(ratio));
    switch (m_type) {
        case TYPE::ROTATION:
            // The angles were blended axis by axis, so going from 350 to 10 passes through 180 and
            // does not take the short way round.
            target->SetLocalRotation(engine::Quaternion::Euler(value));
            break;
        case TYPE::SCALE:
            target->SetLocalScale(value);
            break;
        case TYPE::POSITION:
            SetLocalPosition(*target, value);
            break;
        case TYPE::SPLINE: {
            const Spline* spline = m_spline.Get();
            if (!spline) break;
            // Unlike the other types, reversal mirrors the ratio here: at 0.25 the curve is read
            // at 0.75, so the path is retraced with its easing played backwards.
            const float d = m_curve.Evaluate(m_internalReversed ? 1.0f - ratio : ratio);
            // Must come before the orientation below, which builds its look target from the new
            // position.
            target->SetLocalPosition(spline->GetPoint(d));
            if (m_orientateToSplineDirection)
                target->LookAt(target->GetLocalPosition() + spline->GetVelocity(d).Normalized(),
                               AxisOf(*target, m_rotationDirectionVector));
            break;
        }
        case TYPE::DELAY:
            break;
    }
}

// The stored callback is neither called nor cleared; the next play replaces it. A pattern stops
// its movement without the reset, which leaves the target where it is.
void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset) return;
    engine::Transform* target = MovementTransform();
    switch (m_type) {
        case TYPE::ROTATION:
            target->SetLocalRotation(engine::Quaternion::Euler(m_initial));
            break;
        case TYPE::SCALE:
            target->SetLocalScale(m_initial);
            break;
        case TYPE::POSITION:
            SetLocalPosition(*target, m_initial);
            break;
        case TYPE::SPLINE:
            if (const Spline* spline = m_spline.Get()) {
                target->SetLocalPosition(spline->GetPoint(0.0f));
                // Orientation along the spline may have turned the target, so the rotation is
                // reset too.
                target->SetLocalRotation(engine::Quaternion::identity);
            }
            break;
        case TYPE::DELAY:
            break;
    }
}

void PatternMovement::SetLoops(int loops) {
    m_loops = loops;
    // Also changes a run in progress: 0 makes the present pass the last, and a negative count
    // makes it endless.
    m_currentLoops = loops;
}

// Shifts both ends equally, so the distance travelled is unchanged; the target follows when the
// next pose is applied.
void PatternMovement::ApplyOffset(Vector3 offset) {
    m_initial += offset;
    m_end += offset;
}

// This and the other grab methods read the target's present pose, so pose the target before
// calling them.
void PatternMovement::GrabRotationInitial() {
    m_initial = MovementTransform()->GetLocalEulerAngles();
}

void PatternMovement::GrabRotationEnd() {
    m_end = MovementTransform()->GetLocalEulerAngles();
}

void PatternMovement::GrabScaleInitial() {
    m_initial = MovementTransform()->GetLocalScale();
}

void PatternMovement::GrabScaleEnd() {
    m_end = MovementTransform()->GetLocalScale();
}

Vector3 PatternMovement::GetSplinePoint(float t) const {
    const Spline* spline = m_spline.Get();
    return spline ? spline->GetPoint(t) : Vector3::zero;
}

// Counts the curves within the one spline, and gives 0 when none is set.
int PatternMovement::GetSplineCount() const {
    const Spline* spline = m_spline.Get();
    return spline ? spline->CurveCount() : 0;
}

}  // namespace BNGameplay
