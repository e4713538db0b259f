#pragma once
#include <functional>
#include <vector>

#include "platform/tween/TweenState.h"

namespace engine {

// Items run one after another: tweens, waits and callbacks. When an item ends inside a step, the
// next one starts in that same step and gets the time left over, so a sequence lasts exactly the
// sum of its items. The sequence's own delay counts before its first item.
class SequenceState : public TweenState {
public:
    SequenceState() : TweenState(0.0f) {}

    // The tween becomes part of this sequence (its handle stays valid while it runs).
    void Append(TweenState* tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

    StepResult Step(double dt, double& leftover) override;
    bool TakesEase() const override { return false; }
    void CollectOwned(std::vector<TweenState*>& out) const override;

protected:
    void Apply(float /*eased*/) override {}
    void ApplyEnd() override {}

private:
    struct Item {
        TweenState* tween = nullptr;  // a tween, else a wait (interval) or a callback
        double interval = 0.0;
        double waited = 0.0;
        std::function<void()> callback;
    };
    // Runs items from the current one with `time` to spend; false once the sequence was stopped.
    bool RunItems(double& time);

    std::vector<Item> m_items;
    size_t m_current = 0;
    double m_waited = 0.0;  // of the sequence's own delay
    bool m_started = false;
};

}  // namespace engine
