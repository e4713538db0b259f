/*
 * Forwards level achievements to the attribution manager, looking it up on each call and sending
 * nothing when there is none.
 */
#include "core/facade/AttributionAccess.h"

namespace BNCore {

AttributionAccess::AttributionAccess(ServiceRef<IAttributionManager> attributionManager) {
    StoreIfEmpty(m_attributionManager, attributionManager);
}

void AttributionAccess::SendLevelAchievedEvent(int level, std::optional<float> score) {
    if (auto* manager = m_attributionManager.Get()) manager->SendLevelAchievedEvent(level, score);
}

}  // namespace BNCore
