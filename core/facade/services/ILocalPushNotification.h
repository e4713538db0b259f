/*
 * Declares the abstract service that schedules local notifications and is told of focus changes.
 */
#pragma once
#include <cstdint>
#include <string>

namespace BNCore {

// Local notifications scheduled by the game.
class ILocalPushNotification {
public:
    virtual ~ILocalPushNotification() = default;
    virtual void Initialise() = 0;
    // A signed 32-bit count of milliseconds would run out after about 24.8 days; 64 bits avoid
    // that.
    virtual void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                             const std::string& messageBody,
                                             const std::string& cancelKey) = 0;
    virtual void DoOnApplicationFocus(bool focus) = 0;
};

}  // namespace BNCore
