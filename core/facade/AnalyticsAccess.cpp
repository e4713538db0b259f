/*
 * Sets up the manager reference that the header's templates look up.
 */
#include "core/facade/AnalyticsAccess.h"

namespace BNCore {

AnalyticsAccess::AnalyticsAccess(ServiceRef<IAnalyticsManager> analyticsManager) {
    StoreIfEmpty(m_analyticsManager, analyticsManager);
}

}  // namespace BNCore
