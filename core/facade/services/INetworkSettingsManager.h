#pragma once
#include <functional>

namespace BNCore {

class CoreUIInterface;

// Reachability and the force-connection rule.
class INetworkSettingsManager {
public:
    virtual ~INetworkSettingsManager() = default;
    virtual void Initialise(CoreUIInterface* coreUIInterface) = 0;
    virtual bool IsInAirplaneMode() const = 0;
    // False, with the force-connection popup shown, when the game must not go on offline.
    virtual bool CheckCanPlay(std::function<void()> closedCallback) = 0;
};

}  // namespace BNCore
