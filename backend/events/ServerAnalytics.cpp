/*
 * Posts a list of event tables to the backend. The events reach the arguments through the options'
 * UpdateArgs, which NewCall runs, so Build only has to set the delivery flags.
 */
#include "backend/events/ServerAnalytics.h"

#include <utility>

#include "backend/events/RequestBuilding.h"

namespace BNServer {

void ServerAnalytics::Options::UpdateArgs(JsonTable& args) const {
    // The base members go in first; without this call the derived options would lose them.
    BaseOptions::UpdateArgs(args);
    args.Set("events", JsonValue(events));
    if (forceRecordAnalytics) args.Set("force_record_analytics", JsonValue(true));
}

std::shared_ptr<Request> ServerAnalytics::Build(const Options& options) {
    // The options go in by reference to their base; a copy as BaseOptions would cut off the events
    // and the flag.
    std::shared_ptr<Request> request = RequestBuilding::NewCall("POST", ENDPOINT, options);
    request->retryRequestFromDisk = true;
    request->ignoreFrozenRequestsFlag = true;
    return request;
}

std::optional<std::string> ServerAnalytics::Send(const Options& options, BNCore::IServer::ErrorCallback error,
                                                 BNCore::IServer::ResponseCallback success) {
    return RequestBuilding::Add(Build(options), options.requestGroupId, std::move(error), std::move(success));
}

}  // namespace BNServer
