#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "framework/statemachine/IState.h"

namespace BNGameplay {

// Numbered states (the values of the owner's enumeration, 0 to nStates - 1), each with optional enter,
// update, exit and fixed-update actions. The owner forwards its per-frame and fixed-step callbacks.
//
// A requested state takes effect at the next Update, which then runs the old state's exit, the new
// state's enter, resets the state timers (after the enter, which still sees the old state's time) and
// runs the update action, back to back. Of several requests before it only the last counts; asking
// for the current state changes nothing; a request made inside an action takes effect a frame later.
// FixedUpdate never changes state: it runs the current state's fixed action.
//
// A state outside 0 to nStates - 1 is refused with engine::Error.
class StateMachine {
public:
    using Function = std::function<void()>;

    explicit StateMachine(int nStates, bool debug = false);
    // From the owner's counting member (the enumeration's last value, its number of states).
    template <class E>
    requires std::is_enum_v<E>
    explicit StateMachine(E nStates, bool debug = false) : StateMachine(static_cast<int>(nStates), debug) {}

    // Replaces all four actions of `state`; any may be empty (nothing runs).
    void RegisterState(int state, Function onEnter = {}, Function onUpdate = {}, Function onExit = {},
                       Function onFixedUpdate = {});
    template <class E>
    requires std::is_enum_v<E>
    void RegisterState(E state, Function onEnter = {}, Function onUpdate = {}, Function onExit = {},
                       Function onFixedUpdate = {}) {
        RegisterState(static_cast<int>(state), std::move(onEnter), std::move(onUpdate), std::move(onExit),
                      std::move(onFixedUpdate));
    }
    // The object's operations become the state's actions; it must outlive the machine.
    void RegisterState(int state, IState& stateInterface);
    template <class E>
    requires std::is_enum_v<E>
    void RegisterState(E state, IState& stateInterface) {
        RegisterState(static_cast<int>(state), stateInterface);
    }

    // Records the request; nothing runs now.
    void SetState(int state);
    template <class E>
    requires std::is_enum_v<E>
    void SetState(E state) { SetState(static_cast<int>(state)); }

    bool IsState(int state) const { return m_currentState == state; }
    template <class E>
    requires std::is_enum_v<E>
    bool IsState(E state) const { return IsState(static_cast<int>(state)); }
    // -1 until the first change.
    int GetState() const { return m_currentState; }
    // The state left at the last change; -1 before there was one.
    int GetLastState() const { return m_lastState; }
    float GetStateTime() const { return m_time; }
    float GetStateTimeFixed() const { return m_timeFixed; }
    int StateCount() const { return static_cast<int>(m_onEnterFunc.size()); }

    void Update();
    void FixedUpdate();

private:
    void CheckState(int state, const char* operation) const;
    // Runs a copy: an action may re-register its own state while it runs.
    static void Run(const Function& action) {
        if (!action) return;
        const Function running = action;
        running();
    }

    int32_t m_currentState = -1;
    int32_t m_NextState = -1;
    int32_t m_lastState = -1;
    bool m_debug = false;
    std::vector<Function> m_onEnterFunc;
    std::vector<Function> m_onExitFunc;
    std::vector<Function> m_onUpdateFunc;
    std::vector<Function> m_onFixedUpdateFunc;
    float m_time = 0.0f;
    float m_timeFixed = 0.0f;
};

}  // namespace BNGameplay
