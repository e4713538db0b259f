/*
 * Completed requests pass from whichever thread finished them to the frame loop through a queue
 * that Update drains. The dispatcher is looked up in a service of the current world, so a new
 * world gets its own. Each request is released before the next one is taken.
 */
#include "backend/transport/ResponseCallbackDispatcher.h"

#include <exception>

#include "backend/transport/HttpRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace BNServer::HTTP {

ResponseCallbackDispatcher* ResponseCallbackDispatcher::Singleton() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    auto& state = world->Service<ResponseCallbackDispatcherState>();
    // An existing dispatcher is still returned while the app quits; the check below only stops a
    // new one from being made.
    if (state.singleton) return state.singleton.Get();
    if (engine::Application::IsQuitting()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(object);
    state.singletonObject = object;
    state.singleton = object->AddComponent<ResponseCallbackDispatcher>();
    return state.singleton.Get();
}

void ResponseCallbackDispatcher::Update() {
    std::shared_ptr<Request> request;
    // A request that a callback enqueues is run in this same frame, because the loop goes on until
    // the queue is empty.
    while (m_requests.TryPop(request)) {
        // One failing caller must not hold back the exchanges queued behind it.
        try {
            if (request->completedCallback) request->completedCallback(*request);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("HTTP completion callback failed: ") + e.what());
        }
        request.reset();
        // Destroyed by a callback: what is left belongs to the destroyed dispatcher.
        if (!IsAlive()) return;
    }
}

}  // namespace BNServer::HTTP
