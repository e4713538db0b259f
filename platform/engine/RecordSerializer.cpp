/*
 * Parses text for FromJson, turning JSON exceptions into a false result and a message.
 */
#include "platform/engine/RecordSerializer.h"

namespace engine {

bool RecordSerializer::Parse(const std::string& text, nlohmann::json& out, std::string* error) {
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    // Text such as [1] parses but has no named members to read.
    if (!out.is_object()) {
        if (error) *error = "a record is a JSON object";
        return false;
    }
    return true;
}

}  // namespace engine
