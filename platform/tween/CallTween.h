#pragma once
#include <functional>
#include <utility>

#include "platform/tween/TweenState.h"

namespace engine {

// A delayed call: a tween of no duration whose end runs the action (before on-complete).
class CallTween : public TweenState {
public:
    explicit CallTween(std::function<void()> action) : TweenState(0.0f), m_action(std::move(action)) {}

protected:
    void Apply(float /*eased*/) override {}
    void ApplyEnd() override { Call(m_action, "delayed call"); }

private:
    std::function<void()> m_action;
};

}  // namespace engine
