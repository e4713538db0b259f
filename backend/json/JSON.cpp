/*
 * Thin entry points that make a fresh reader or writer for each call, so no state is shared
 * between calls.
 */
#include "backend/json/JSON.h"

#include "backend/json/JsonReader.h"
#include "backend/json/JsonWriter.h"

namespace BNServer {

JsonValue JSON::JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

JsonValue JSON::JsonDecode(std::string_view json, bool& success) {
    JsonReader reader(json);
    return reader.ReadDocument(success);
}

JsonValue JSON::JsonDecode(const std::vector<uint8_t>& bytes) {
    std::string text(bytes.size(), '?');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] <= 0x7F) text[i] = static_cast<char>(bytes[i]);
    }
    return JsonDecode(text);
}

std::optional<std::string> JSON::JsonEncode(const JsonValue& value) {
    JsonWriter writer;
    // A failed write leaves partial text in the writer, which is dropped here.
    if (!writer.WriteValue(value)) return std::nullopt;
    return writer.TakeText();
}

std::optional<std::string> JSON::JsonEncodeExact(const JsonValue& value) {
    JsonWriter writer(true);
    if (!writer.WriteValue(value)) return std::nullopt;
    return writer.TakeText();
}

}  // namespace BNServer
