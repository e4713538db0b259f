/*
 * Reports one ad impression's revenue and then forgets about it: SendMopubILRD calls MopubILRD,
 * which builds the POST and hands it to RequestBuilding::Add with an empty group id. Both
 * callbacks are empty and the returned id is dropped, so the caller learns nothing of the outcome.
 */
#include "backend/events/AdsServer.h"

#include <utility>

#include "backend/events/RequestBuilding.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"

namespace BNServer {

std::shared_ptr<Request> AdsRequests::Build(const std::string& impressionJson, const std::string& uniqueId) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("POST", ENDPOINT);
    JsonTable& args = request->requestData.args;
    args.Set("vendor_id", JsonValue(BNCore::VendorID::Get()));
    // The impression JSON is passed on as given, without being parsed or checked here.
    args.Set("ildr_response", JsonValue(impressionJson));
    // Read while the call is being built, so time spent waiting in the queue does not shift it.
    args.Set("device_time_ms", JsonValue(BNCore::TimeUtils::GetEpochTimeMills()));
    args.Set("client_unique_id", JsonValue(uniqueId));
    return request;
}

std::optional<std::string> AdsRequests::MopubILRD(const std::string& impressionJson,
                                                  const std::string& uniqueId,
                                                  BNCore::IServer::ErrorCallback error,
                                                  BNCore::IServer::ResponseCallback success) {
    return RequestBuilding::Add(Build(impressionJson, uniqueId), "", std::move(error), std::move(success));
}

AdsServer::AdsServer() : BaseServer("BNServer.AdsServer") {}

void AdsServer::SendMopubILRD(const std::string& impressionJson, const std::string& uniqueId) {
    AdsRequests::MopubILRD(
        impressionJson, uniqueId, [](const BNCore::ServerError&) {}, [](BNCore::ResponseObjectHandler*) {});
}

}  // namespace BNServer
