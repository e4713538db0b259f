#pragma once
#include <cstdint>

namespace engine {

// The clock of the current world, as game code reads it. The host advances it once a frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative or non-finite scales are refused (0 pauses).
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();
    static int64_t frameCount();
};

}  // namespace engine
