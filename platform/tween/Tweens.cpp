/*
 * Builds the tween kinds from checked arguments and hands them to the current world's manager. The
 * public functions test their input before they reach Manager(), so a refused call throws and
 * leaves no tween behind. Most transform tweens share one route: a getter and setter pair picks
 * the property, a helper checks the values, and AddValue wraps them in a ValueTween. Nothing moves
 * during the call itself; the returned handle can still take a delay, ease, callbacks or a link
 * before the first step.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/CallTween.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace engine {

namespace {

// Looks the manager up on each call instead of caching it, so tweens go to whichever world is
// current at that moment.
TweenManager& Manager() {
    return TweenManager::Of(World::Require());
}

void CheckTarget(const Transform* target, const char* what) {
    // A non-null pointer is not enough: a transform that is no longer alive is refused as well.
    if (!target || !target->IsAlive()) throw Error(std::string("Tweens::") + what + ": no target");
}

void CheckDuration(float duration, const char* what) {
    // The finite test is needed besides the sign test, since NaN < 0 is false and infinity is
    // positive. Zero passes, and such a tween reaches its end value in the first step after its
    // delay.
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw Error(std::string("Tweens::") + what + ": the duration must be 0 or more");
    }
}

void CheckFinite(Vector3 v, const char* what) {
    // One NaN or infinite component in the goal would spread into the values written to the
    // transform, so it is caught at the call, where the message can name the function.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        throw Error(std::string("Tweens::") + what + ": the value is not finite");
    }
}

template <class T>
Tween AddValue(Transform* target, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
               T end, float duration) {
    // The end type T selects the ValueTween instantiation, so a float, a Vector3 and a Quaternion
    // each get their own way of blending.
    return Manager().Add(
        std::make_unique<ValueTween<T>>(target, std::move(get), std::move(set), end, duration));
}

// The member pointers choose which property is driven, so world and local versions differ only in
// the pair passed in. The getter and setter must belong to the same property, or the tween would
// start from one value and write to another. The name in what only serves the error text.
Tween TransformVector(Transform* target, Vector3 to, float duration, const char* what,
                      Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    CheckTarget(target, what);
    CheckDuration(duration, what);
    CheckFinite(to, what);
    return AddValue<Vector3>(
        target, [target, get] { return (target->*get)(); }, [target, set](Vector3 v) { (target->*set)(v); },
        to, duration);
}

Tween TransformRotation(Transform* target, Quaternion to, float duration, const char* what,
                        Quaternion (Transform::*get)() const, void (Transform::*set)(Quaternion)) {
    CheckTarget(target, what);
    CheckDuration(duration, what);
    const Quaternion end = to.Normalized();
    // Tests the normalised result rather than the input, so components that become non-finite
    // during the normalising are refused too.
    if (!std::isfinite(end.x) || !std::isfinite(end.y) || !std::isfinite(end.z) || !std::isfinite(end.w)) {
        throw Error(std::string("Tweens::") + what + ": the rotation is not finite");
    }
    return AddValue<Quaternion>(
        target, [target, get] { return (target->*get)(); },
        [target, set](Quaternion q) { (target->*set)(q); }, end, duration);
}

}  // namespace

Tween Tweens::Move(Transform* target, Vector3 to, float duration) {
    return TransformVector(target, to, duration, "Move", &Transform::GetPosition, &Transform::SetPosition);
}

Tween Tweens::MoveLocal(Transform* target, Vector3 to, float duration) {
    return TransformVector(target, to, duration, "MoveLocal", &Transform::GetLocalPosition,
                           &Transform::SetLocalPosition);
}

Tween Tweens::MoveLocalZ(Transform* target, float z, float duration) {
    CheckTarget(target, "MoveLocalZ");
    CheckDuration(duration, "MoveLocalZ");
    if (!std::isfinite(z)) throw Error("Tweens::MoveLocalZ: the value is not finite");
    return AddValue<float>(
        target, [target] { return target->GetLocalPosition().z; },
        [target](float value) {
            // Reads the position again at each write and replaces only z, so x and y changed
            // meanwhile by other code or another tween survive. Storing the whole position at the
            // start would undo those changes at every step.
            Vector3 p = target->GetLocalPosition();
            p.z = value;
            target->SetLocalPosition(p);
        },
        z, duration);
}

Tween Tweens::ScaleLocal(Transform* target, Vector3 to, float duration) {
    return TransformVector(target, to, duration, "ScaleLocal", &Transform::GetLocalScale,
                           &Transform::SetLocalScale);
}

Tween Tweens::ScaleLocal(Transform* target, float to, float duration) {
    // Forwards to the Vector3 version, which does the checking; a NaN in the single value arrives
    // in all three components and is refused there.
    return ScaleLocal(target, Vector3(to, to, to), duration);
}

// The angles travel as a plain Vector3 and are not wrapped here, so a goal of 370 is handed on as
// 370, not 10. Use the quaternion versions when the goal is an orientation rather than three
// angles.
Tween Tweens::Rotate(Transform* target, Vector3 euler, float duration) {
    return TransformVector(target, euler, duration, "Rotate", &Transform::GetEulerAngles,
                           &Transform::SetEulerAngles);
}

Tween Tweens::RotateLocal(Transform* target, Vector3 euler, float duration) {
    return TransformVector(target, euler, duration, "RotateLocal", &Transform::GetLocalEulerAngles,
                           &Transform::SetLocalEulerAngles);
}

// Hands the whole orientation over as one Quaternion, with the goal normalised first, so callers
// need not pass a unit quaternion.
Tween Tweens::RotateQuaternion(Transform* target, Quaternion to, float duration) {
    return TransformRotation(target, to, duration, "RotateQuaternion", &Transform::GetRotation,
                             &Transform::SetRotation);
}

Tween Tweens::RotateLocalQuaternion(Transform* target, Quaternion to, float duration) {
    return TransformRotation(target, to, duration, "RotateLocalQuaternion", &Transform::GetLocalRotation,
                             &Transform::SetLocalRotation);
}

Tween Tweens::Jump(Transform* target, Vector3 end, float power, int jumps, float duration) {
    CheckTarget(target, "Jump");
    CheckDuration(duration, "Jump");
    CheckFinite(end, "Jump");
    // Only finiteness is required of the power, so zero and negative values pass.
    if (!std::isfinite(power)) throw Error("Tweens::Jump: the power is not finite");
    if (jumps < 0) throw Error("Tweens::Jump: the number of jumps must be 0 or more");
    return Manager().Add(std::make_unique<JumpTween>(target, end, power, jumps, duration));
}

Tween Tweens::PunchScale(Transform* target, Vector3 amplitude, float duration, int vibrato,
                         float elasticity) {
    CheckTarget(target, "PunchScale");
    CheckDuration(duration, "PunchScale");
    CheckFinite(amplitude, "PunchScale");
    // Wave divides by vibrato + 1, so -1 would mean a division by zero; 0 is allowed and gives a
    // single half-wave.
    if (vibrato < 0) throw Error("Tweens::PunchScale: the vibrato must be 0 or more");
    // Written as a negated range test so that NaN is refused: each comparison with NaN is false,
    // which makes the whole condition true.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f))
        throw Error("Tweens::PunchScale: the elasticity must be 0..1");
    return Manager().Add(std::make_unique<PunchTween>(target, amplitude, duration, vibrato, elasticity));
}

Tween Tweens::Path(Transform* target, std::vector<Vector3> points, float duration, PathSpace space) {
    CheckTarget(target, "Path");
    CheckDuration(duration, "Path");
    if (points.empty()) throw Error("Tweens::Path: no points");
    // The points must be checked before the move below, which gives the vector away. A single
    // point is enough; only an empty list is refused.
    for (const Vector3& point : points) CheckFinite(point, "Path");
    return Manager().Add(std::make_unique<PathTween>(target, std::move(points), duration, space));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> action) {
    if (!action) throw Error("Tweens::DelayedCall: no action");
    // SetDelay makes the same check, but only after the tween has been added. Checking here first
    // keeps a bad delay from leaving a tween in the manager that would still run its action.
    if (!std::isfinite(delay) || delay < 0.0f)
        throw Error("Tweens::DelayedCall: the delay must be 0 or more");
    Tween tween = Manager().Add(std::make_unique<CallTween>(std::move(action)));
    // The tween has just been made and has not stepped, so SetDelay accepts the value. The wait is
    // an ordinary tween delay and therefore counts scaled time.
    tween.SetDelay(delay);
    return tween;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    if (!getter || !setter) throw Error("Tweens::To: a getter and a setter are needed");
    CheckDuration(duration, "To");
    if (!std::isfinite(end)) throw Error("Tweens::To: the value is not finite");
    // There is no transform to watch, so the tween does not end by itself when something captured
    // by the getter or setter is destroyed. Callers that capture an object can tie the tween to it
    // with SetLink.
    return AddValue<float>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Sequence Tweens::CreateSequence() {
    // The sequence counts as running from here on, even with no items. If it has no delay and is
    // still empty at its first step, it finishes in that step, after on-update and on-complete.
    return Sequence(Manager().Add(std::make_unique<SequenceState>()));
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one slot table, so the two numbers are simply added: 200 and 50
    // reserve room for 250. Items inside sequences take slots too and belong in the tween count.
    Manager().Reserve(tweens, sequences);
}

int Tweens::ActiveCount() {
    // A running sequence of three tweens counts as 1, since its items are run by it. Tweens still
    // waiting out their delay are counted.
    return Manager().ActiveCount();
}

}  // namespace engine
