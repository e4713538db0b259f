#pragma once
#include <cstdint>

namespace engine {

// The frame's time as routines see it. All three stay constant during a frame.
struct RoutineClock {
    double scaledTime = 0.0;       // seconds of scaled time; does not advance while the time scale is 0
    double realTime = 0.0;         // seconds of unscaled time
    std::uint64_t frameCount = 0;  // grows by one each frame
};

}  // namespace engine
