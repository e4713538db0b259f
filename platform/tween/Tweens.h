#pragma once
#include <functional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/PathSpace.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;

// The tween library's face for game code: every call makes a tween in the current world's
// TweenManager and returns its handle (see Tween for the timing rules; DEFAULT_EASE unless set).
// Bad input (no world, a null target, a negative or non-finite duration, an empty path, ...) is
// an engine::Error.
struct Tweens {
    // World position.
    static Tween Move(Transform* target, Vector3 to, float duration);
    static Tween MoveLocal(Transform* target, Vector3 to, float duration);
    // Only the local z; x and y are left to others.
    static Tween MoveLocalZ(Transform* target, float z, float duration);
    static Tween ScaleLocal(Transform* target, Vector3 to, float duration);
    static Tween ScaleLocal(Transform* target, float to, float duration);
    // Euler angles in degrees, each component lerped from the read-back angles (0..360) to its
    // end value, so ends beyond 360 turn further: world, then local rotation.
    static Tween Rotate(Transform* target, Vector3 euler, float duration);
    static Tween RotateLocal(Transform* target, Vector3 euler, float duration);
    // To a rotation along the shortest arc: world, then local rotation.
    static Tween RotateQuaternion(Transform* target, Quaternion to, float duration);
    static Tween RotateLocalQuaternion(Transform* target, Quaternion to, float duration);
    // World position to `end` in `jumps` arcs rising `power` along world +y (see JumpTween).
    static Tween Jump(Transform* target, Vector3 end, float power, int jumps, float duration);
    // Local scale punched by `amplitude` and back (see PunchTween); vibrato >= 0, elasticity 0..1.
    static Tween PunchScale(Transform* target, Vector3 amplitude, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // Catmull-Rom path from where the target stands through every point (see PathTween).
    static Tween Path(Transform* target, std::vector<Vector3> points, float duration,
                      PathSpace space = PathSpace::World);
    // Runs `action` once `delay` seconds have passed (it may be tied to an object with SetLink).
    static Tween DelayedCall(float delay, std::function<void()> action);
    // A number read through `getter` when the tween starts and written through `setter`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Sequence CreateSequence();

    // Reserves room for this many tweens and sequences; a hint only.
    static void SetCapacity(int tweens, int sequences);
    // Tweens and sequences running on their own in the current world.
    static int ActiveCount();
};

}  // namespace engine
