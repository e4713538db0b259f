#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Routine.h"

namespace BNServer::HTTP {

class Request;

// Waits, frame by frame on the persistent routine host, for one exchange to complete, then runs
// the completion action (which hands the request to the dispatcher).
class ResponseAsyncHandler {
public:
    void Send(const std::shared_ptr<Request>& request, std::function<void()> completion);

private:
    // The request is held by value so the exchange outlives whoever sent it.
    static engine::Routine GetRequest(std::shared_ptr<Request> request, std::function<void()> completion);

    std::weak_ptr<Request> m_request;  // weak: the request owns this handler
};

}  // namespace BNServer::HTTP
