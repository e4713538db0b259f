/*
 * Turns a switch change into an analytics event, dropping it quietly when the world, the maker or
 * the analytics manager is absent.
 */
#include "core/audio/ToggleEvents.h"

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"

namespace BNCore {

void ToggleEvents::SendToggled(const std::string& context, bool enabled) {
    engine::World* world = engine::World::Current();
    const ToggleEvents* events = world ? world->FindService<ToggleEvents>() : nullptr;
    if (!events || !events->m_maker) return;
    AnalyticsAccess* analytics = Umbrella::Instance().Analytics();
    IAnalyticsManager* manager = analytics ? analytics->GetAnalyticsManager() : nullptr;
    if (!manager) return;
    // The maker may also return null, and then nothing is added.
    if (auto event = events->m_maker(context, enabled ? 1 : 0)) manager->AddClosedEvent(std::move(event));
}

}  // namespace BNCore
