#pragma once
#include <optional>
#include <string>

namespace BNCore {

class ServerInterface;

// Client-side A/B test groups, chosen once per install.
class IClientABTestSystem {
public:
    virtual ~IClientABTestSystem() = default;
    virtual void Initialise(ServerInterface* serverInterface) = 0;
    virtual std::optional<std::string> GetGroupIDFromTestID(const std::string& testID) const = 0;
};

}  // namespace BNCore
