#include "backend/events/BaseServer.h"

#include "platform/engine/World.h"

namespace BNServer {

// The number is shared across class names: if an AdsServer is made first and a GDPRServer second,
// their groups are "BNServer.AdsServer0" and "BNServer.GDPRServer1". Without a world the number
// stays 0 and nothing is counted.
BaseServer::BaseServer(const std::string& className) {
    int32_t number = 0;
    if (engine::World* world = engine::World::Current())
        number = world->Service<InstanceCounter>().m_nextInstanceId++;
    m_requestGroupId = className + std::to_string(number);
}

}  // namespace BNServer
