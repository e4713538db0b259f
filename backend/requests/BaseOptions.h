#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The common options of list-style requests; each builder's options extend them.
class BaseOptions {
public:
    virtual ~BaseOptions() = default;

    // Adds "limit" always, "sort_by" when set, "hits_size" and "order_size" when 0 or more,
    // "query_text" and "filter_by" when set, in that order. A subclass calls it first, then adds
    // its own members.
    virtual void UpdateArgs(JsonTable& args) const;

    int32_t limit = 1000;
    int32_t hitsSize = -1;
    int32_t orderSize = -1;
    std::optional<std::string> sortBy = std::string("new");
    std::optional<std::string> filterBy;
    std::optional<std::string> queryText;
    int32_t cacheTimeOut = 0;  // milliseconds; the queue's cache time-out
    std::string requestGroupId;
    bool ditchRequestIfCanceled = false;  // nothing reads it
};

}  // namespace BNServer
