/*
 * Looks the service up in the world that World::Require returns.
 */
#include "platform/device/HapticFeedback.h"

#include "platform/engine/World.h"

namespace engine {

HapticFeedback& HapticFeedback::Get() {
    return World::Require().Service<HapticFeedback>();
}

}  // namespace engine
