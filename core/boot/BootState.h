#pragma once
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

class Bootstrap;

// The boot of one engine world: the one live Bootstrap, the steps it ran in order, and why it
// stopped when a hook was missing.
class BootState : public engine::WorldService {
public:
    explicit BootState(engine::World&) {}
    static BootState& Of(engine::World& world);

    Bootstrap* Instance() const;
    void SetInstance(Bootstrap* instance);

    void Record(std::string step) { m_trace.push_back(std::move(step)); }
    const std::vector<std::string>& Trace() const { return m_trace; }

    void Fail(std::string reason);
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

private:
    engine::Ref<Bootstrap> m_instance;
    std::vector<std::string> m_trace;
    std::string m_failure;
};

}  // namespace BNCore
