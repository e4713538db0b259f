#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The arguments of one backend call with their creation time and the call's URL. Its table form,
// signed and sent as "request_data", has exactly "args", "time" and "uri".
class RequestData {
public:
    // `time` is the local clock's epoch milliseconds now.
    RequestData();

    JsonTable ToTable() const;
    // JSON::JsonEncode of ToTable(); "" when the writer refuses a value inside.
    std::string GetJson() const;
    // Reads the three members back ("args" only when it is a table).
    static RequestData FromHashtable(const JsonTable& table);

    JsonTable args;
    int64_t time = 0;
    std::string uri;  // set at each send to the call's URL without query string
    // A ready body that replaces the JSON body (calls with a full URL of their own).
    std::optional<std::string> argsString;
};

}  // namespace BNServer
