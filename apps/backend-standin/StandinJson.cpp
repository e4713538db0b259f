/*
 * Converts between JSON text and the server's types: ParseRoutes reads a route configuration, and
 * RequestToJson writes a recorded request as one line. Parsing is all or nothing, since the first
 * invalid entry throws std::runtime_error through Fail with the entry's index, and no partial list
 * is returned.
 */
#include "apps/backend-standin/StandinJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {
namespace {

using nlohmann::json;

// The index counts from zero, so a bad second entry is reported as routes[1]. Being noreturn, it
// lets the checks below go on without an else.
[[noreturn]] void Fail(size_t index, const std::string& what) {
    throw std::runtime_error("routes[" + std::to_string(index) + "]: " + what);
}

std::string RequiredString(const json& route, size_t index, const char* key) {
    // The order of the tests matters: reading a missing key of a const object is undefined, and
    // get throws its own error for a value that is no string.
    if (!route.contains(key) || !route[key].is_string() || route[key].get<std::string>().empty()) {
        Fail(index, std::string("\"") + key + "\" must be a non-empty string");
    }
    return route[key].get<std::string>();
}

}  // namespace

// Turns {"routes": [{"method": "GET", "path": "/a", "status": 204}]} into one entry with an empty
// body and no delay. Optional members left out keep the defaults of Reply, so the status is 200
// when absent. Unknown members are ignored, and repeated method and path pairs are all returned in
// order.
std::vector<ConfiguredRoute> ParseRoutes(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::runtime_error("routes: not JSON");
    if (!root.is_object() || !root.contains("routes") || !root["routes"].is_array()) {
        throw std::runtime_error("routes: expected an object with a \"routes\" array");
    }
    std::vector<ConfiguredRoute> out;
    const json& routes = root["routes"];
    for (size_t i = 0; i < routes.size(); ++i) {
        const json& route = routes[i];
        if (!route.is_object()) Fail(i, "not an object");
        ConfiguredRoute entry;
        entry.method = RequiredString(route, i, "method");
        entry.path = RequiredString(route, i, "path");
        if (route.contains("status")) {
            if (!route["status"].is_number_integer()) Fail(i, "\"status\" must be an integer");
            const int status = route["status"].get<int>();
            // Both ends are allowed: 100 and 599 pass, 99 and 600 are refused.
            if (status < 100 || status > 599) Fail(i, "\"status\" must be 100 to 599");
            entry.reply.status = status;
        }
        if (route.contains("headers")) {
            if (!route["headers"].is_object()) Fail(i, "\"headers\" must be an object of strings");
            for (const auto& [name, value] : route["headers"].items()) {
                if (!value.is_string()) Fail(i, "header \"" + name + "\" must be a string");
                entry.reply.headers.emplace_back(name, value.get<std::string>());
            }
        }
        if (route.contains("body")) {
            if (!route["body"].is_string()) Fail(i, "\"body\" must be a string");
            entry.reply.body = route["body"].get<std::string>();
        }
        if (route.contains("delay_ms")) {
            // The integer test comes first, so 1.5 or "100" is refused rather than converted; 0 is
            // accepted and means no delay.
            if (!route["delay_ms"].is_number_integer() || route["delay_ms"].get<int64_t>() < 0) {
                Fail(i, "\"delay_ms\" must be a non-negative integer");
            }
            entry.reply.delay = std::chrono::milliseconds(route["delay_ms"].get<int64_t>());
        }
        if (route.contains("stall")) {
            if (!route["stall"].is_boolean()) Fail(i, "\"stall\" must be true or false");
            entry.reply.stall = route["stall"].get<bool>();
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::string RequestToJson(const RecordedRequest& request) {
    json headers = json::array();
    // Each header becomes a two-element array like ["Accept", "text/html"]. An object would lose
    // repeated names and the order; starting from an array also gives [] rather than null when
    // there are no headers.
    for (const auto& [name, value] : request.headers) headers.push_back({name, value});
    const json line = {{"method", request.method},
                       {"path", request.path},
                       {"query", request.query},
                       {"headers", headers},
                       {"body", request.body}};
    // Bodies need not be UTF-8: invalid bytes are replaced rather than failing the line.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace standin
