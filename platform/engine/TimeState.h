#pragma once
#include <cstdint>

namespace engine {

// The clock of one world; the host advances it, the static Time face reads it.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double levelLoadTime = 0.0;  // `time` when the last single-mode load finished
    double fixedAccumulator = 0.0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
};

}  // namespace engine
