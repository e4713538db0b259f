/*
 * Draws the session id when the service is constructed.
 */
#include "platform/device/EngineAnalytics.h"

#include <random>

#include "platform/engine/World.h"

namespace engine {

EngineAnalytics::EngineAnalytics(World&) {
    std::random_device seed;
    // The cast widens the first draw before the shift, so the two draws fill both halves.
    std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed());
    while (m_sessionId == 0) m_sessionId = random();
}

EngineAnalytics& EngineAnalytics::Get() {
    return World::Require().Service<EngineAnalytics>();
}

}  // namespace engine
