#include "platform/host/Frame.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
constexpr int MAX_FIXED_STEPS = 8;

RoutineClock ClockOf(const TimeState& time) {
    return {time.time, time.unscaledTime, static_cast<uint64_t>(time.frameCount)};
}

template <class F>
void ForEachSystem(World& world, F&& call) {
    // A copy: a system may add or remove systems while it runs.
    const std::vector<FrameSystem*> systems = world.Systems();
    for (FrameSystem* system : systems) call(*system);
}
}  // namespace

// The one place the frame order is written down:
//   messages; 1 fixed steps (Starts, FixedUpdate, physics); 2 input and UI; 3 Start; 4 Update,
//   routines, tweens; 5 LateUpdate; 6 animation; 7 deferred destroys; 8 rendering;
//   9 end-of-frame routines and input edges; then scene requests.
void RunFrame(World& world, double seconds) {
    TimeState& time = world.Time();
    const double unscaled = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    const double scaled = unscaled * static_cast<double>(time.timeScale);
    time.frameCount += 1;
    time.unscaledDeltaTime = static_cast<float>(unscaled);
    time.deltaTime = static_cast<float>(scaled);
    time.unscaledTime += unscaled;
    time.realtimeSinceStartup += unscaled;
    time.time += scaled;
    world.SetInFrame(true);
    world.Routines().BeginFrame(ClockOf(time));

    world.DeliverMessages();

    // 1. Fixed steps from an accumulator on scaled time; none while the time scale is 0.
    if (time.timeScale > 0.0f) {
        time.fixedAccumulator += scaled;
        const double step = static_cast<double>(time.fixedDeltaTime);
        int steps = 0;
        // A little slack so that frames of exactly the fixed length step once each.
        while (time.fixedAccumulator + 1e-9 >= step && steps < MAX_FIXED_STEPS) {
            time.fixedAccumulator -= step;
            ++steps;
            world.RunPendingStarts();
            const float frameDelta = time.deltaTime;
            time.deltaTime = time.fixedDeltaTime;
            world.RunFixedUpdate();
            ForEachSystem(world, [&](FrameSystem& s) { s.FixedStep(time.fixedDeltaTime); });
            time.deltaTime = frameDelta;
        }
        // Time the cap could not step is dropped rather than owed to later frames.
        if (time.fixedAccumulator >= step) time.fixedAccumulator = std::fmod(time.fixedAccumulator, step);
    }

    // 2. Input sampling, network pump, UI pointer dispatch.
    ForEachSystem(world, [](FrameSystem& s) { s.SampleInput(); });
    // 3. Start of everything enabled and not yet started.
    world.RunPendingStarts();
    // 4. Update, then routines, then tweens.
    world.RunUpdate();
    world.Routines().ResumeFrame(ClockOf(time));
    ForEachSystem(world, [](FrameSystem& s) { s.AfterUpdate(); });
    // 5. LateUpdate.
    world.RunLateUpdate();
    // 6. Animation.
    ForEachSystem(world, [&](FrameSystem& s) { s.Animate(time.deltaTime); });
    // 7. Deferred destroys.
    world.CompleteDestroys();
    // 8. Rendering.
    ForEachSystem(world, [](FrameSystem& s) { s.Render(); });
    // 9. End-of-frame routines, then per-frame input edges clear.
    world.Routines().ResumeEndOfFrame();
    ForEachSystem(world, [](FrameSystem& s) { s.EndFrame(); });

    world.SetInFrame(false);
    world.Scenes().ProcessRequests();
}

void EndRun(World& world) {
    world.Shutdown();
}

}  // namespace engine
