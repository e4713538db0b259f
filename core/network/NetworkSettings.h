#pragma once

namespace BNCore {

// What the device says about its connection.
class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;
    // True exactly when the platform reports the internet as not reachable.
    virtual bool IsAirplaneMode() const;
};

}  // namespace BNCore
