#pragma once
#include <vector>

#include "platform/input/PointerEvent.h"

namespace engine {

// Where pointer events come from: the window's SDL events, or a script (tests, the headless runner).
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last call, oldest first.
    virtual void Drain(std::vector<PointerEvent>& out) = 0;
};

// Events queued by code; each Drain hands over what was queued since the last one.
class ScriptedInputSource : public InputSource {
public:
    void Press(int pointerId, Vector2 position) {
        m_queue.push_back({PointerEvent::Kind::Press, pointerId, position});
    }
    void Move(int pointerId, Vector2 position) {
        m_queue.push_back({PointerEvent::Kind::Move, pointerId, position});
    }
    void Release(int pointerId, Vector2 position) {
        m_queue.push_back({PointerEvent::Kind::Release, pointerId, position});
    }
    void Drain(std::vector<PointerEvent>& out) override {
        out.insert(out.end(), m_queue.begin(), m_queue.end());
        m_queue.clear();
    }

private:
    std::vector<PointerEvent> m_queue;
};

}  // namespace engine
