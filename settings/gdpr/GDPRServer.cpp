/*
 * Packs one consent answer into a PUT request and queues it with the server client. The result
 * says whether the request was taken into the queue, not whether the backend has received it.
 */
#include "settings/gdpr/GDPRServer.h"

#include <memory>

#include "backend/json/JsonValue.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"

namespace BNGDPR {

bool GDPRServer::SendUpdatedGDPRAgreed(const std::string& consentId, bool agreed, int64_t deviceTime) const {
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    if (!server || !server->GetServer()) return false;
    auto request = std::make_shared<BNServer::Request>();
    request->method = "PUT";
    request->endpoint = ENDPOINT;
    request->action = ACTION;
    request->retryRequestFromDisk = true;
    request->ignoreFrozenRequestsFlag = true;
    BNServer::BaseOptions().UpdateArgs(request->requestData.args);
    BNServer::JsonTable element;
    element.Set("consent_id", BNServer::JsonValue(consentId));
    element.Set("status", BNServer::JsonValue(agreed ? CONSENTED : REFUSED));
    element.Set("device_time", BNServer::JsonValue(deviceTime));
    // The single answer travels as a list of one, for example consent_id "1", status "consented"
    // and device_time 2000.
    request->requestData.args.Set("consent_list",
                                  BNServer::JsonValue(BNCore::JsonArray{BNServer::JsonValue(element)}));
    // Both callbacks are empty, so a later reply or error changes nothing here, and the caller
    // learns only what AddRequest returns.
    return server
        ->AddRequest(
            request, "", [](const BNCore::ServerError&) {}, [](BNCore::ResponseObjectHandler*) {}, {}, 0,
            -1.0f)
        .has_value();
}

}  // namespace BNGDPR
