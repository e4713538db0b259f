#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

// What one tween does between its creation and its end: the delay, the duration, the ease, the
// callbacks and the tie to an object's life. The kinds (moves, jumps, paths, sequences...) say how
// the start value is read and how a progress is applied. Owned by the TweenManager; game code
// holds Tween handles instead.
class TweenState {
public:
    enum class StepResult { Running, Finished, Stopped };

    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // Advances by `dt` seconds. Finished: the end value was set and the callbacks ran; `leftover`
    // holds the time past the end. Stopped: killed (by a callback, or because its target or tied
    // object is gone); nothing more runs.
    virtual StepResult Step(double dt, double& leftover);

    void SetDelay(float seconds) { m_delay = seconds; }
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetOnUpdate(std::function<void()> callback) { m_onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }
    void SetLink(GameObject* object);
    // A sequence's timing comes from its items; it takes no ease of its own.
    virtual bool TakesEase() const { return true; }
    // The states this one owns (a sequence's items), freed together with it.
    virtual void CollectOwned(std::vector<TweenState*>& /*out*/) const {}

    // Kills the outermost tween this one belongs to: a tween inside a sequence is controlled
    // through its sequence.
    void Kill() { Root()->m_killed = true; }
    bool IsKilled() const { return Root()->m_killed; }
    bool IsFinished() const { return m_finished; }
    bool HasStepped() const { return m_stepped; }
    TweenState* Parent() const { return m_parent; }
    void SetParent(TweenState* parent) { m_parent = parent; }
    TweenState* Root();
    const TweenState* Root() const;
    uint32_t Slot() const { return m_slot; }
    void SetSlot(uint32_t slot) { m_slot = slot; }

protected:
    explicit TweenState(float duration) : m_duration(duration) {}

    // False once the object the tween drives is gone.
    virtual bool TargetAlive() const { return true; }
    // Reads the start value (when the delay has passed).
    virtual void Begin() {}
    // Sets the value at an eased progress (0 at the start, 1 at the end).
    virtual void Apply(float eased) = 0;
    // Sets the exact end value.
    virtual void ApplyEnd() = 0;

    bool LinkAlive() const { return !m_hasLink || static_cast<bool>(m_link); }
    float Eased(float progress) const;
    // Runs a callback with an exception contained and logged.
    static void Call(const std::function<void()>& callback, const char* what);
    void MarkStepped() { m_stepped = true; }
    void MarkFinished() { m_finished = true; }
    double Delay() const { return m_delay; }
    const std::function<void()>& OnUpdate() const { return m_onUpdate; }
    const std::function<void()>& OnComplete() const { return m_onComplete; }

private:
    double m_delay = 0.0;
    double m_duration = 0.0;
    double m_elapsed = 0.0;
    Ease m_ease = DEFAULT_EASE;
    std::optional<AnimationCurve> m_curve;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    Ref<GameObject> m_link;
    bool m_hasLink = false;
    bool m_stepped = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_killed = false;
    TweenState* m_parent = nullptr;
    uint32_t m_slot = 0;
};

// Slack on time comparisons so that a duration summed from float frame times does not need an
// extra frame because of rounding (one microsecond, far below a frame).
inline constexpr double TWEEN_TIME_SLACK = 1e-6;

}  // namespace engine
