/*
 * Accepts requests for local notifications and drops them. CreateLocalPushNotification forwards
 * its arguments to SendLocalPushNotification and discards the result, so a caller that needs to
 * see the -1 must use the second method.
 */
#include "core/platformmanagers/LocalPushNotification.h"

#include <memory>

#include "core/boot/BootFactories.h"
#include "platform/engine/World.h"

namespace BNCore {

void LocalPushNotification::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<ILocalPushNotification>(
        [] { return std::make_shared<LocalPushNotification>(); });
}

void LocalPushNotification::CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                                        const std::string& messageBody,
                                                        const std::string& cancelKey) {
    SendLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
}

int LocalPushNotification::SendLocalPushNotification(int64_t, const std::string&, const std::string&,
                                                     const std::string&) {
    // The result is the same for any delay or text, since the parameters are unnamed and never
    // read.
    return -1;
}

}  // namespace BNCore
