#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"

namespace engine {

class World;

// Answers of the SDK stand-ins that the real SDKs give asynchronously: a callback posted here
// (from any thread) runs on the main thread in the input step of the next frame (order 250, after
// the network pump), never inside the call that posted it. Callbacks posted while the queue runs
// wait for the following frame. An exception leaving a callback is logged; the rest still run.
// Callbacks still waiting when the world ends are dropped without running.
class MainThreadCallbacks : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 250;

    explicit MainThreadCallbacks(World& world);
    ~MainThreadCallbacks() override;

    void Post(std::function<void()> callback);

    void SampleInput() override;
    void Shutdown() override;

private:
    World& m_world;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace engine
