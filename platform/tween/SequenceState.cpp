/*
 * Plays a list of items by spending each step's time on them in order. Step first uses up the
 * sequence's own delay, then RunItems hands the rest to the current item and passes on what that
 * item leaves. m_current only moves forward, and each item keeps its own progress between steps.
 */
#include "platform/tween/SequenceState.h"

#include <algorithm>

namespace engine {

void SequenceState::Append(TweenState* tween) {
    tween->SetParent(this);
    Item item;
    item.tween = tween;
    m_items.push_back(std::move(item));
}

void SequenceState::AppendInterval(float seconds) {
    Item item;
    item.interval = seconds;
    m_items.push_back(std::move(item));
}

void SequenceState::AppendCallback(std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    // RunItems tells the kinds apart by which field is set, so an empty callback gets a no-op body
    // to stay a callback rather than read as a wait.
    if (!item.callback) item.callback = [] {};
    m_items.push_back(std::move(item));
}

void SequenceState::CollectOwned(std::vector<TweenState*>& out) const {
    for (const Item& item : m_items) {
        if (!item.tween) continue;
        out.push_back(item.tween);
        // The recursion brings in the items of nested sequences, which the manager must free along
        // with this one.
        item.tween->CollectOwned(out);
    }
}

bool SequenceState::RunItems(double& time) {
    while (m_current < m_items.size()) {
        Item& item = m_items[m_current];
        if (item.tween) {
            double leftover = 0.0;
            const StepResult result = item.tween->Step(time, leftover);
            // An item whose on-complete killed the sequence still returns Finished, so the kill
            // flag is tested besides the result.
            if (result == StepResult::Stopped || IsKilled()) return false;
            if (result == StepResult::Running) {
                time = 0.0;
                return true;
            }
            time = leftover;
        } else if (item.callback) {
            const std::function<void()> callback = item.callback;
            Call(callback, "sequence callback");
            if (IsKilled()) return false;
        } else {
            // With an interval of 0.3, 0.25 already waited and 0.1 to spend, waited becomes 0.35
            // and 0.05 goes to the next item.
            item.waited += time;
            if (item.waited + TWEEN_TIME_SLACK < item.interval) {
                time = 0.0;
                return true;
            }
            time = std::max(0.0, item.waited - item.interval);
        }
        ++m_current;
    }
    return true;
}

TweenState::StepResult SequenceState::Step(double dt, double& leftover) {
    leftover = 0.0;
    MarkStepped();
    if (!LinkAlive()) return StepResult::Stopped;
    double time = dt;
    if (!m_started) {
        m_waited += dt;
        if (m_waited + TWEEN_TIME_SLACK < Delay()) return StepResult::Running;
        m_started = true;
        // Only the time past the delay is spent: with a delay of 0.5 and steps of 0.2, the third
        // step reaches 0.6 and starts the items with 0.1.
        time = std::max(0.0, m_waited - Delay());
    }
    if (!RunItems(time)) return StepResult::Stopped;
    Call(OnUpdate(), "on-update");
    if (IsKilled()) return StepResult::Stopped;
    if (m_current < m_items.size()) return StepResult::Running;
    // Marked before on-complete runs, so the sequence's handle is already inactive inside that
    // callback.
    MarkFinished();
    Call(OnComplete(), "on-complete");
    leftover = time;
    return StepResult::Finished;
}

}  // namespace engine
