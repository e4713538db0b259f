#pragma once
#include <optional>

namespace BNCore {

// Install attribution through its provider.
class IAttributionManager {
public:
    virtual ~IAttributionManager() = default;
    // Creates the provider.
    virtual void Initialise() = 0;
    virtual void SendLevelAchievedEvent(int level, std::optional<float> score) = 0;
    // The provider's pause handling.
    virtual void DoOnApplicationPause(bool pause) = 0;
};

}  // namespace BNCore
