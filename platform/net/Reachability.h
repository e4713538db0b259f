#pragma once
#include "platform/engine/WorldService.h"

namespace engine {

class World;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the internet counts as reachable: a state the platform holds per world, reachable over
// the local network by default. Nothing probes an outside address; tests (and a host that knows
// better) set it. Requests are not refused while it says not reachable: it informs game code.
class Reachability : public WorldService {
public:
    explicit Reachability(World&) {}

    NetworkReachability State() const { return m_state; }
    void SetState(NetworkReachability state) { m_state = state; }

    // The current world's state; reachable via the local network when there is no world.
    static NetworkReachability Internet();
    static bool IsReachable() { return Internet() != NetworkReachability::NotReachable; }
    // Sets the current world's state (throws engine::Error when there is no world).
    static void Set(NetworkReachability state);

private:
    NetworkReachability m_state = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
