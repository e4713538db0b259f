#pragma once

namespace engine {

// The run as game code sees it.
class Application {
public:
    // True from the end-of-run OnApplicationQuit on, while every object is destroyed.
    static bool IsQuitting();
    // Asks the host to end the run after the current frame.
    static void Quit();
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
