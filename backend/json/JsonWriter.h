#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The writer behind JSON::JsonEncode: pure ASCII, ", " between members and items, numbers in the
// 15-digit general form. One instance per write.
class JsonWriter {
public:
    // exactNumbers: every 64-bit integer in full and floats in their shortest exact form.
    explicit JsonWriter(bool exactNumbers = false);

    // False when something inside cannot be written (a non-finite number); the text is then
    // incomplete.
    bool WriteValue(const JsonValue& value);
    // A table, leaving out the member named skipKey (when not empty).
    bool WriteTable(const JsonTable& table, std::string_view skipKey = {});
    void WriteString(const std::string& text);
    // Text that is already JSON (separators, a value written elsewhere).
    void WriteRaw(std::string_view text) { m_out.append(text); }
    void Reserve(std::size_t bytes) { m_out.reserve(bytes); }
    std::string TakeText() { return std::move(m_out); }

private:
    void WriteUnit(unsigned unit);

    std::string m_out;
    bool m_exactNumbers = false;
};

}  // namespace BNServer
