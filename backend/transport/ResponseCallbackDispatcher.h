#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/net/ConcurrentQueue.h"

namespace engine {
class World;
}

namespace BNServer::HTTP {

class Request;

// Runs the completion callbacks of finished exchanges on the main thread: each frame it empties
// its queue, oldest first. Lives on its own persistent object "HTTPResponseCallbackDispatcher",
// made on first use and again whenever the previous one was destroyed (whatever the destroyed one
// still held is not delivered).
class ResponseCallbackDispatcher : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "HTTPResponseCallbackDispatcher";

    // The dispatcher, made when there is none; none while the app quits or without a world.
    static ResponseCallbackDispatcher* Singleton();

    // Any thread.
    void Enqueue(std::shared_ptr<Request> request) { m_requests.Push(std::move(request)); }
    size_t Pending() const { return m_requests.Size(); }

protected:
    void Update() override;

private:
    engine::ConcurrentQueue<std::shared_ptr<Request>> m_requests;
};

// The world's dispatcher (the statics `singleton` and `singletonObject` of the design).
class ResponseCallbackDispatcherState : public engine::WorldService {
public:
    explicit ResponseCallbackDispatcherState(engine::World&) {}
    engine::Ref<ResponseCallbackDispatcher> singleton;
    engine::Ref<engine::GameObject> singletonObject;
};

}  // namespace BNServer::HTTP
