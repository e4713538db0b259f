/*
 * Connects the public decode and encode calls to JsonReader and JsonWriter, creating a new one for
 * each call so that no state carries over. Byte input is first turned into valid UTF-8, because
 * the reader rejects malformed sequences inside strings. Failure comes back as nullopt, or through
 * a flag in one decode overload.
 */
#include "core/json/JsonSerializer.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace BNCore {

namespace {
// UTF-8 with each malformed sequence replaced by U+FFFD.
std::string DecodeUtf8Lossy(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        uint32_t cp = 0;
        // C0 and C1 could only start overlong two-byte forms, and leads above F4 lie beyond
        // U+10FFFF, so they keep length 0 and count as malformed.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        }
        bool valid = length != 0 && bytes.size() - i >= length;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        if (valid) {
            const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
            valid = !overlong && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
        }
        if (valid) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            // Advances by a single byte so that a good character after a broken one is kept. E2 82
            // 41 gives two U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}
}  // namespace

std::optional<JsonValue> JsonSerializer::JsonDecode(std::string_view json) {
    JsonValue value;
    JsonReader reader(json);
    if (!reader.Read(value)) return std::nullopt;
    return value;
}

std::optional<JsonValue> JsonSerializer::JsonDecode(const std::vector<uint8_t>& json) {
    // The repaired string is a temporary that lives until the end of this full expression, so the
    // view stays valid for the whole parse.
    return JsonDecode(std::string_view(DecodeUtf8Lossy(json)));
}

JsonValue JsonSerializer::JsonDecode(std::string_view json, bool& success) {
    JsonValue value;
    JsonReader reader(json);
    success = reader.Read(value);
    // Read leaves the value unspecified on failure, so a fresh null is returned; only the flag
    // tells it from the text "null".
    if (!success) return JsonValue();
    return value;
}

std::optional<std::string> JsonSerializer::JsonEncode(const JsonValue& json, bool isPretty) {
    std::string out;
    out.reserve(BUILDER_CAPACITY);
    JsonWriter writer(isPretty);
    if (!writer.Write(json, out)) return std::nullopt;
    return out;
}

// Hands the table straight to the writer, which spares a copy of the whole tree.
std::optional<std::string> JsonSerializer::JsonEncode(const JsonObject& json, bool isPretty) {
    std::string out;
    out.reserve(BUILDER_CAPACITY);
    JsonWriter writer(isPretty);
    if (!writer.Write(json, out)) return std::nullopt;
    return out;
}

}  // namespace BNCore
