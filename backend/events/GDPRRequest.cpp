/*
 * Turns one consent answer into a PUT and queues it with an empty group id. The answer is first
 * written into a consent record element, so the keys sent are the ones that record type defines.
 */
#include "backend/events/GDPRRequest.h"

#include <utility>

#include "backend/events/RequestBuilding.h"
#include "backend/records/GDPRConsentRecord.h"

namespace BNServer {

std::shared_ptr<Request> GDPR::Build(const std::string& version, bool agreed, int64_t deviceTime) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("PUT", ENDPOINT, BaseOptions(), ACTION);
    GDPRConsentRecord::Element element;
    element.consentID = version;
    // The yes or no travels as a word: true becomes "consented" and false becomes "refused".
    element.status = agreed ? CONSENTED : REFUSED;
    element.deviceTime = deviceTime;
    // The argument is a list even for a single answer, so the element's table is wrapped in a list
    // of one.
    request->requestData.args.Set("consent_list",
                                  JsonValue(JsonList{JsonValue(element.GenerateHashTable(true))}));
    request->retryRequestFromDisk = true;
    request->ignoreFrozenRequestsFlag = true;
    return request;
}

std::optional<std::string> GDPR::Update(const std::string& version, bool agreed, int64_t deviceTime,
                                        BNCore::IServer::ErrorCallback error,
                                        BNCore::IServer::ResponseCallback success) {
    return RequestBuilding::Add(Build(version, agreed, deviceTime), "", std::move(error), std::move(success));
}

}  // namespace BNServer
