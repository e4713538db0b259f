/*
 * Static access to the current world's run state. Without a world, IsQuitting reports true and
 * Quit does nothing, while the frame rate calls go through World::Require.
 */
#include "platform/engine/Application.h"

#include "platform/engine/World.h"

namespace engine {

bool Application::IsQuitting() {
    World* world = World::Current();
    return !world || world->IsQuitting();
}
void Application::Quit() {
    if (World* world = World::Current()) world->RequestQuit();
}
int Application::GetTargetFrameRate() {
    return World::Require().Time().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    World::Require().Time().targetFrameRate = framesPerSecond;
}

}  // namespace engine
