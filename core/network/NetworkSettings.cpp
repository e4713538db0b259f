/*
 * Derives airplane mode from reachability alone, asking the platform again on each call.
 */
#include "core/network/NetworkSettings.h"

#include "platform/net/Reachability.h"

namespace BNCore {

bool NetworkSettings::IsAirplaneMode() const {
    return !engine::Reachability::IsReachable();
}

}  // namespace BNCore
