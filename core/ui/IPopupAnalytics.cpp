/*
 * Looks up the current world's popup reporter and gives null when the world, the service or the
 * reporter is absent, so callers test one pointer.
 */
#include "core/ui/IPopupAnalytics.h"

#include "platform/engine/World.h"

namespace BNCore {

IPopupAnalytics* PopupAnalytics::Current() {
    engine::World* world = engine::World::Current();
    PopupAnalytics* service = world ? world->FindService<PopupAnalytics>() : nullptr;
    return service ? service->Get() : nullptr;
}

}  // namespace BNCore
