#pragma once
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// How the boot gets a service that lives in a module above the core (the backend client, remote
// settings, consent, analytics, attribution) or one a test replaces with a probe: a maker
// registered per service interface before the first scene loads. A boot step with no maker and no
// service of its own skips the service.
class BootFactories : public engine::WorldService {
public:
    template <class I>
    using Maker = std::function<std::shared_ptr<I>()>;

    explicit BootFactories(engine::World&) {}

    // Replaces an earlier maker of the same interface.
    template <class I>
    void Register(Maker<I> make) {
        m_makers[std::type_index(typeid(I))] = [make = std::move(make)]() -> std::shared_ptr<void> {
            return make();
        };
    }
    template <class I>
    bool Has() const {
        return m_makers.count(std::type_index(typeid(I))) > 0;
    }
    // A new service, or none when no maker is registered.
    template <class I>
    std::shared_ptr<I> Make() const {
        auto found = m_makers.find(std::type_index(typeid(I)));
        if (found == m_makers.end()) return nullptr;
        return std::static_pointer_cast<I>(found->second());
    }

private:
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> m_makers;
};

}  // namespace BNCore
