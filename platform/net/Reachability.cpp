#include "platform/net/Reachability.h"

#include "platform/engine/World.h"

namespace engine {

NetworkReachability Reachability::Internet() {
    World* world = World::Current();
    if (!world) return NetworkReachability::ReachableViaLocalAreaNetwork;
    return world->Service<Reachability>().State();
}

void Reachability::Set(NetworkReachability state) {
    World::Require().Service<Reachability>().SetState(state);
}

}  // namespace engine
