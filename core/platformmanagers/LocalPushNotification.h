#pragma once
#include <cstdint>
#include <string>

#include "core/facade/services/ILocalPushNotification.h"

namespace engine {
class World;
}

namespace BNCore {

// Local notifications on a platform that shows none: everything does nothing and a scheduled
// notification gets no id (-1).
class LocalPushNotification : public ILocalPushNotification {
public:
    // Lets the boot make this service (a maker for ILocalPushNotification in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    void Initialise() override {}
    void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                     const std::string& messageBody, const std::string& cancelKey) override;
    void DoOnApplicationFocus(bool) override {}
    int SendLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                  const std::string& messageBody, const std::string& cancelKey);
    void CancelLocalNotification(const std::string&) {}
    void CancelAllLocalNotifications() {}
};

}  // namespace BNCore
