/*
 * Runs numbered states whose actions sit in four parallel vectors indexed by state number.
 * SetState only stores a request; Update compares it with the current state, carries out the
 * change and then runs the update action. FixedUpdate works on whatever state Update last made
 * current. State numbers are checked on the way in, so the two update calls index without checking
 * again.
 */
#include "framework/statemachine/StateMachine.h"

#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace BNGameplay {

StateMachine::StateMachine(int nStates, bool debug) : m_debug(debug) {
    if (nStates <= 0) {
        throw engine::Error("StateMachine needs at least one state, not " + std::to_string(nStates));
    }
    const auto count = static_cast<size_t>(nStates);
    // All four vectors get the same size, so one check against StateCount, which reads the enter
    // vector, covers them all.
    m_onEnterFunc.resize(count);
    m_onExitFunc.resize(count);
    m_onUpdateFunc.resize(count);
    m_onFixedUpdateFunc.resize(count);
}

void StateMachine::CheckState(int state, const char* operation) const {
    if (state < 0 || state >= StateCount()) {
        throw engine::Error(std::string("StateMachine::") + operation + ": state " + std::to_string(state) +
                            " is outside 0 to " + std::to_string(StateCount() - 1));
    }
}

void StateMachine::RegisterState(int state, Function onEnter, Function onUpdate, Function onExit,
                                 Function onFixedUpdate) {
    // Checked before anything is moved, so a refused state leaves the registered actions as they
    // were.
    CheckState(state, "RegisterState");
    const auto slot = static_cast<size_t>(state);
    m_onEnterFunc[slot] = std::move(onEnter);
    m_onUpdateFunc[slot] = std::move(onUpdate);
    m_onExitFunc[slot] = std::move(onExit);
    m_onFixedUpdateFunc[slot] = std::move(onFixedUpdate);
}

void StateMachine::RegisterState(int state, IState& stateInterface) {
    IState* target = &stateInterface;
    RegisterState(
        state, [target] { target->OnEnter(); }, [target] { target->OnUpdate(); },
        [target] { target->OnExit(); }, [target] { target->OnFixedUpdate(); });
}

void StateMachine::SetState(int state) {
    CheckState(state, "SetState");
    if (m_debug) {
        engine::Log::Info("SET From " + std::to_string(m_currentState) + " to " + std::to_string(state));
    }
    // Overwrites any waiting request. In state 1 with 2 requested, asking for 1 again before the
    // next Update withdraws the change.
    m_NextState = state;
}

void StateMachine::Update() {
    m_time += engine::Time::deltaTime();
    if (m_NextState != m_currentState) {
        // Taken first: a request made by the exit or enter action waits for the next Update.
        const int32_t requested = m_NextState;
        // The first change starts from -1, which has no exit action to run.
        if (m_currentState >= 0) Run(m_onExitFunc[static_cast<size_t>(m_currentState)]);
        if (m_debug) {
            engine::Log::Info("From " + std::to_string(m_currentState) + " to " + std::to_string(requested));
        }
        m_lastState = m_currentState;
        // Set before the enter action runs, so that action already sees the new state as current
        // and the old one as last.
        m_currentState = requested;
        Run(m_onEnterFunc[static_cast<size_t>(m_currentState)]);
        // After the enter action, which still reads the time of the state it came from.
        m_time = 0.0f;
        m_timeFixed = 0.0f;
    }
    // After a change this is the new state's action, run in the same call with a state time of 0.
    if (m_currentState >= 0) Run(m_onUpdateFunc[static_cast<size_t>(m_currentState)]);
}

void StateMachine::FixedUpdate() {
    if (m_currentState < 0) return;
    m_timeFixed += engine::Time::fixedDeltaTime();
    Run(m_onFixedUpdateFunc[static_cast<size_t>(m_currentState)]);
}

}  // namespace BNGameplay
