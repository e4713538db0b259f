/*
 * Offers game code a narrow way to report achieved levels, plus direct access to the manager
 * behind it.
 */
#pragma once
#include <optional>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/IAttributionManager.h"

namespace BNCore {

// The attribution manager; without one, nothing is sent.
class AttributionAccess {
public:
    explicit AttributionAccess(ServiceRef<IAttributionManager> attributionManager);

    void SendLevelAchievedEvent(int level, std::optional<float> score = std::nullopt);
    // May be null, so callers check the result before using it.
    IAttributionManager* GetAttributionManager() const { return m_attributionManager.Get(); }

private:
    ServiceRef<IAttributionManager> m_attributionManager;
};

}  // namespace BNCore
