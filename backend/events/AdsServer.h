#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/events/BaseServer.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// POST "mopub-impressions": one ad impression's revenue report.
class AdsRequests {
public:
    static constexpr const char* ENDPOINT = "mopub-impressions";

    // Args after the base ones: "vendor_id", "ildr_response", "device_time_ms" (now, epoch ms),
    // "client_unique_id".
    static std::shared_ptr<Request> Build(const std::string& impressionJson, const std::string& uniqueId);
    static std::optional<std::string> MopubILRD(const std::string& impressionJson,
                                                const std::string& uniqueId,
                                                BNCore::IServer::ErrorCallback error,
                                                BNCore::IServer::ResponseCallback success);
};

// The ad-impression endpoint's client; its outcome changes nothing.
class AdsServer : public BaseServer {
public:
    AdsServer();
    void SendMopubILRD(const std::string& impressionJson, const std::string& uniqueId);
};

}  // namespace BNServer
