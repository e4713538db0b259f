#include "backend/transport/ResponseAsyncHandler.h"

#include <utility>

#include "backend/transport/HttpRequest.h"
#include "backend/transport/HttpResponse.h"
#include "core/brenlo/CoroutineHelper.h"
#include "platform/engine/Error.h"
#include "platform/net/WebRequest.h"

namespace BNServer::HTTP {

void ResponseAsyncHandler::Send(const std::shared_ptr<Request>& request, std::function<void()> completion) {
    m_request = request;
    BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance();
    // No host only while the app quits: the exchange would never be read.
    if (!host) return;
    host->Run(GetRequest(request, std::move(completion)));
}

engine::Routine ResponseAsyncHandler::GetRequest(std::shared_ptr<Request> request,
                                                 std::function<void()> completion) {
    std::shared_ptr<engine::WebRequest> web;
    try {
        if (request->webRequest) {
            request->webRequest->Send();
            web = request->webRequest;
        }
    } catch (const engine::Error& e) {
        request->response->SetFailure(e.what());
    }
    // Polled frame by frame (the pump completes exchanges right after input sampling).
    while (web && !web->IsDone()) co_await engine::NextFrame{};
    // A failed start is still completed through the dispatcher, so never inside Send.
    completion();
}

}  // namespace BNServer::HTTP
