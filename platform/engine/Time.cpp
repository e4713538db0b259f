/*
 * Forwards the static clock calls to the TimeState of the current world, which is looked up on
 * every call, so no clock value is kept here. The two setters check their input first and leave
 * the state unchanged when they refuse it.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
TimeState& State() {
    return World::Require().Time();
}
}  // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative values and NaN fail the comparison; positive infinity passes it and is caught
    // by isfinite.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("fixed delta time must be a positive number of seconds");
        return;
    }
    State().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("time scale must be a finite number >= 0");
        return;
    }
    State().timeScale = scale;
}
double Time::time() {
    return State().time;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return State().realtimeSinceStartup;
}
double Time::timeSinceLevelLoad() {
    return State().time - State().levelLoadTime;
}
int64_t Time::frameCount() {
    return State().frameCount;
}

}  // namespace engine
