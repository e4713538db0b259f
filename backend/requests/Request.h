#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/requests/CoreServerTypes.h"
#include "backend/requests/RequestData.h"

namespace BNServer {

class CacheSearchCriteria;

// One backend call, built by a request builder and handed to Server::QueueRequest; owned by its
// queue item and, while it waits to be resent, kept in the cache file (ToTable / FromTable).
class Request : public BNCore::ServerRequest {
public:
    // The same call with the request data made now (the arguments are kept).
    Request() = default;

    // The request as its cache-file table, every field included (the creation key never is: a
    // request does not hold it).
    JsonTable ToTable() const;
    // Reads a table written by ToTable; a member of the wrong kind is refused (nullopt), never
    // guessed at. Search criteria are left to the cache, which knows the record classes.
    static std::optional<Request> FromTable(const JsonTable& table);

    std::string method = "GET";
    std::string endpoint;
    std::string uriObject;
    std::string action;
    // The signature of `requestHashData`, made at the first send that can sign and reused while the
    // request data's text stays the same.
    std::string requestHash;
    // The exact "request_data" text `requestHash` covers: when the text sent changes (the base
    // address moved), the request is signed again.
    std::string requestHashData;
    std::string urlOverride;
    int64_t utcOffset = 0;
    RequestData requestData;
    bool saveRequestOnExit = false;  // nothing reads it
    bool forceDoRequest = false;
    std::optional<JsonTable> unAuthPayload;
    std::optional<std::vector<std::string>> cacheObjectIDs;
    bool requireCacheDependencies = true;
    std::shared_ptr<CacheSearchCriteria> hitCacheSearch;
    std::vector<std::shared_ptr<CacheSearchCriteria>> helperCacheSearch;
    bool cacheToDisk = false;
    bool doHeadRequest = false;
    int64_t cachedTimestamp = 0;  // nothing reads it
    bool retryRequestFromDisk = false;
    bool ignoreFrozenRequestsFlag = false;
};

}  // namespace BNServer
