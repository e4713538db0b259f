#pragma once
#include <string>
#include <vector>

#include "apps/backend-standin/BackendStandin.h"

namespace standin {

struct ConfiguredRoute {
    std::string method;
    std::string path;
    Reply reply;
};

// Routes from a routes file:
//   {"routes": [{"method": "GET", "path": "/ping", "status": 200,
//                "headers": {"Content-Type": "application/json"}, "body": "{}",
//                "delay_ms": 0, "stall": false}]}
// Only method and path are required. Throws std::runtime_error naming the route and member at
// fault.
std::vector<ConfiguredRoute> ParseRoutes(const std::string& text);

// One recorded request as a single JSON line (no trailing newline).
std::string RequestToJson(const RecordedRequest& request);

}  // namespace standin
