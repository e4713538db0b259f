#pragma once

namespace engine {

// Progress of an asynchronous scene load or unload; advanced by the world at the end of frames.
// A held load (activation not allowed) reports 0.9 until allowed.
class AsyncOperation {
public:
    float GetProgress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool GetAllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }

private:
    friend class SceneSystem;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowActivation = true;
};

}  // namespace engine
