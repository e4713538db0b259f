#pragma once
#include <cstdint>
#include <functional>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

class GameObject;
class TweenState;

// The ease of every tween that is not given one: a quick start that settles into its end.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// A handle to one tween of the current world (made by the Tweens face). It stays safe after the
// tween completed or was killed: it then names nothing, IsActive is false and the setters do
// nothing. Setters return the handle so calls chain.
//
// Timing: a tween first advances in the tween phase (after Update and routines) of the frame that
// made it, or of the next frame when it was made after that phase, on scaled time. Its delay
// counts first; when the delay has passed it reads its start value from its target. The step
// that reaches delay + duration sets the exact end value, then calls on-update, then on-complete
// (once). A tween whose target or tied object is destroyed is killed silently at its next step;
// an inactive target keeps tweening.
class Tween {
public:
    Tween() = default;

    // Running: made, not yet completed, not killed.
    bool IsActive() const;
    // Seconds to wait before the tween starts; only before its first step (engine::Error after,
    // or for a negative or non-finite value).
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Eased progress = curve(progress), the curve authored over 0..1.
    Tween& SetEase(AnimationCurve curve);
    // After every step that changed the value, including the last.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, after the end value and the last on-update. Never after Kill.
    Tween& OnComplete(std::function<void()> callback);
    // Ties the tween to `object`'s life: once it is destroyed the tween is killed silently.
    // Null is an engine::Error.
    Tween& SetLink(GameObject* object);
    // Stops where it is and calls nothing. Killing a tween inside a sequence kills the sequence.
    void Kill();

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint64_t manager, uint32_t slot, uint32_t generation)
        : m_manager(manager), m_slot(slot), m_generation(generation) {}
    // The state while it is still held by the manager (also after it finished), else null.
    TweenState* Resolve() const;
    // Resolve() when the tween still runs, else null.
    TweenState* ResolveActive() const;

    uint64_t m_manager = 0;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine
