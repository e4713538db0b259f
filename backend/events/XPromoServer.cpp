/*
 * Asks the backend for cross-promotion data and hands the outcome to a delegate. GetXPromo wraps
 * three callbacks with OnSelf, RequestXPromo builds the GET and queues it under the client's
 * group, and the delegate then hears of a failure, a fresh answer or a cached one.
 */
#include "backend/events/XPromoServer.h"

#include <utility>

#include "backend/events/RequestBuilding.h"
#include "backend/response/ResponseObjectHandler.h"

namespace BNServer {

std::shared_ptr<Request> XPromoRequest::Build(const std::string& sdkVersion) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("GET", ENDPOINT);
    // Set after NewCall, so it would replace a base argument of the same name if there were one.
    request->requestData.args.Set("brenlo_sdk_version", JsonValue(sdkVersion));
    return request;
}

std::optional<std::string> XPromoRequest::RequestXPromo(const std::string& sdkVersion,
                                                        const std::string& groupId,
                                                        BNCore::IServer::ErrorCallback error,
                                                        BNCore::IServer::ResponseCallback success,
                                                        BNCore::IServer::ResponseCallback cache) {
    // No cache time-out is passed, so Add's default of 0 applies, unlike the settings and level
    // calls, which pass one in.
    return RequestBuilding::Add(Build(sdkVersion), groupId, std::move(error), std::move(success),
                                std::move(cache));
}

// The delegate is kept as a plain pointer and not owned. The callbacks test it only for null, so
// it has to outlive the client.
XPromoServer::XPromoServer(IDelegate* delegate) : BaseServer("BNServer.XPromoServer"), m_delegate(delegate) {}

void XPromoServer::GetXPromo(const std::string& sdkVersion) {
    using Self = XPromoServer;
    // The callbacks reach the client through a weak pointer: once it is destroyed, a late answer
    // is ignored and the delegate is not called. For this the client must be owned by a
    // shared_ptr.
    XPromoRequest::RequestXPromo(
        sdkVersion, GetRequestGroup(),
        OnSelf<Self, const BNCore::ServerError&>([](Self& self, const BNCore::ServerError&) {
            if (self.m_delegate) self.m_delegate->GetXPromoFromServerFail();
        }),
        OnSelf<Self, BNCore::ResponseObjectHandler*>([](Self& self, BNCore::ResponseObjectHandler* handler) {
            // The facade's callback type carries the core handler, so it is turned into the
            // backend's own handler type before the delegate sees it.
            if (self.m_delegate)
                self.m_delegate->GetXPromoFromServerSuccess(ResponseObjectHandler::From(handler));
        }),
        OnSelf<Self, BNCore::ResponseObjectHandler*>([](Self& self, BNCore::ResponseObjectHandler* handler) {
            if (self.m_delegate)
                self.m_delegate->GetXPromoCacheFromServer(ResponseObjectHandler::From(handler));
        }));
}

}  // namespace BNServer
