#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/json/JsonValue.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// POST "analytics_events": a list of event tables through the backend's own endpoint (the game's
// event stream posts to its own address instead). It goes out while requests are frozen too, and
// is kept in the cache file until it is delivered.
class ServerAnalytics {
public:
    static constexpr const char* ENDPOINT = "analytics_events";

    class Options : public BaseOptions {
    public:
        // Adds "events" and, only when set, "force_record_analytics": true.
        void UpdateArgs(JsonTable& args) const override;
        JsonList events;
        bool forceRecordAnalytics = false;
    };

    static std::shared_ptr<Request> Build(const Options& options);
    static std::optional<std::string> Send(const Options& options, BNCore::IServer::ErrorCallback error,
                                           BNCore::IServer::ResponseCallback success);
};

}  // namespace BNServer
