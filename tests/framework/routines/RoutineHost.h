#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

// A component of the test's own to start routines on, and a record of what a tween reported.
class RoutineHost : public engine::Behaviour {};

class RoutineTest : public TestWorld {
protected:
    RoutineTest() { m_host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>(); }
    // Sets the frame time the first step (run inside StartCoroutine) will read.
    void SetFrameTime(double seconds) { Step(1, seconds); }
    engine::RoutineHandle Start(engine::Routine routine) {
        return m_host->StartCoroutine(std::move(routine));
    }
    bool IsRunning(engine::RoutineHandle handle) { return World().Routines().IsRunning(handle); }

    RoutineHost* m_host = nullptr;
    std::vector<float> m_values;
    int m_finished = 0;
};
