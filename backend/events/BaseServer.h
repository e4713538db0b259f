#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNServer {

// The base of the endpoint clients. Each has its own request group: its class name followed by a
// running number all endpoint clients of the run share, from 0. Clients are made with
// std::make_shared: the answers they asked for reach them only while they live.
class BaseServer : public std::enable_shared_from_this<BaseServer> {
public:
    explicit BaseServer(const std::string& className);
    virtual ~BaseServer() = default;

    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    // Nothing: queued calls are left to run.
    virtual void CancelRequests() {}

    // The running number of the current world, counted by every new client.
    class InstanceCounter : public engine::WorldService {
    public:
        explicit InstanceCounter(engine::World&) {}
        int32_t m_nextInstanceId = 0;  // the shared running number
    };

protected:
    // `call` run on this client of type T while it lives; nothing once it is gone.
    template <class T, class... Args>
    std::function<void(Args...)> OnSelf(std::type_identity_t<std::function<void(T&, Args...)>> call) {
        std::weak_ptr<BaseServer> self = weak_from_this();
        return [self, call = std::move(call)](Args... args) {
            if (std::shared_ptr<BaseServer> live = self.lock()) call(static_cast<T&>(*live), args...);
        };
    }

private:
    std::string m_requestGroupId;
};

}  // namespace BNServer
