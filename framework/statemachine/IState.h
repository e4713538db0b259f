#pragma once

namespace BNGameplay {

// An object that can be registered as one state of a StateMachine, its four operations becoming that
// state's actions.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace BNGameplay
