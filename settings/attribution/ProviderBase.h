#pragma once
#include <optional>

namespace BNAttribution {

// An install-attribution provider.
class ProviderBase {
public:
    virtual ~ProviderBase() = default;
    virtual void Initialise() {}
    virtual void DoOnApplicationPause(bool /*pause*/) {}
    virtual void SendLevelAchievedEvent(int /*level*/, std::optional<float> /*score*/) {}
};

}  // namespace BNAttribution
