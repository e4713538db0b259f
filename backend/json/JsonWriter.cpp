/*
 * Builds JSON text in one growing buffer. WriteValue chooses the form by the value's type and
 * calls itself, directly or through WriteTable, for nested values. Strings cannot fail, but a
 * number can, and then each level returns at once and leaves its brackets open, so the buffer must
 * not be used after a false result. Callers finish with TakeText, which moves the buffer out and
 * leaves the writer spent.
 */
#include "backend/json/JsonWriter.h"

#include <cstdint>

#include "backend/json/JSON.h"
#include "backend/json/NumberText.h"
#include "platform/storage/Utf8.h"

namespace BNServer {

namespace {
constexpr char HEX[] = "0123456789abcdef";
constexpr unsigned REPLACEMENT_CHARACTER = 0xFFFD;
}  // namespace

JsonWriter::JsonWriter(bool exactNumbers) : m_exactNumbers(exactNumbers) {
    m_out.reserve(JSON::BUILDER_CAPACITY);
}

void JsonWriter::WriteUnit(unsigned unit) {
    const char escape[6] = {
        '\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    m_out.append(escape, 6);
}

// Alternates between copying a plain run and escaping the one character that stopped it. Each pass
// moves forward by at least one byte, so the loop ends on malformed text too.
void JsonWriter::WriteString(const std::string& text) {
    m_out.push_back('"');
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Plain printable ASCII other than the quote and the backslash goes out in runs.
        std::size_t run = i;
        while (run < size) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') break;
            ++run;
        }
        if (run > i) {
            m_out.append(text, i, run - i);
            i = run;
            if (i >= size) break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                m_out.append("\\\"");
                ++i;
                continue;
            case '\\':
                m_out.append("\\\\");
                ++i;
                continue;
            case '\b':
                m_out.append("\\b");
                ++i;
                continue;
            case '\f':
                m_out.append("\\f");
                ++i;
                continue;
            case '\n':
                m_out.append("\\n");
                ++i;
                continue;
            case '\r':
                m_out.append("\\r");
                ++i;
                continue;
            case '\t':
                m_out.append("\\t");
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x80) {  // other control characters and 0x7F
            WriteUnit(c);
            ++i;
            continue;
        }
        uint32_t codePoint = 0;
        const std::size_t length = engine::Utf8::DecodeSequence(text, i, codePoint);
        if (length == 0) {
            // A byte that is not UTF-8 stands for the replacement character, as a decoder gives.
            WriteUnit(REPLACEMENT_CHARACTER);
            // Only one byte is skipped, so two bad bytes in a row give two replacement characters.
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            // The reverse of the joining in JsonReader::ReadString: 0x1F600 leaves 0xF600, whose
            // upper ten bits give d83d and lower ten de00.
            const uint32_t v = codePoint - 0x10000;
            WriteUnit(0xD800 + (v >> 10));
            WriteUnit(0xDC00 + (v & 0x3FF));
        } else {
            WriteUnit(codePoint);
        }
        i += length;
    }
    m_out.push_back('"');
}

// The key is left out at this level only, since nested tables are written through WriteValue
// without it. An empty skipKey means none, so a member with an empty name cannot be left out.
bool JsonWriter::WriteTable(const JsonTable& table, std::string_view skipKey) {
    m_out.push_back('{');
    bool first = true;
    for (const auto& [key, member] : table) {
        if (!skipKey.empty() && key == skipKey) continue;
        if (!first) m_out.append(", ");
        // Cleared only after the skip test, so leaving out the first member does not put a comma
        // at the start.
        first = false;
        WriteString(key);
        m_out.push_back(':');
        if (!WriteValue(member)) return false;
    }
    m_out.push_back('}');
    return true;
}

// Each TryGet asks for the type GetType has just reported, so its result is used without a test.
bool JsonWriter::WriteValue(const JsonValue& value) {
    switch (value.GetType()) {
        case JsonValue::Type::String:
            WriteString(*value.TryGet<std::string>());
            return true;
        case JsonValue::Type::Object:
            return WriteTable(*value.TryGet<JsonTable>());
        case JsonValue::Type::Array: {
            m_out.push_back('[');
            bool first = true;
            for (const JsonValue& item : *value.TryGet<JsonList>()) {
                if (!first) m_out.append(", ");
                first = false;
                if (!WriteValue(item)) return false;
            }
            m_out.push_back(']');
            return true;
        }
        // Integers below 1e15 have at most 15 digits, so the general form is their plain digits.
        case JsonValue::Type::Int32:
            NumberText::AppendInt(m_out, *value.TryGet<int32_t>());
            return true;
        case JsonValue::Type::Int64: {
            const int64_t v = *value.TryGet<int64_t>();
            // 999999999999999 is still written in full. 1234567890123456 has 16 digits and becomes
            // 1.23456789012346E+15, unless exact numbers were asked for.
            if (m_exactNumbers || (v > -1000000000000000 && v < 1000000000000000)) {
                NumberText::AppendInt(m_out, v);
                return true;
            }
            // Wider values keep 15 significant digits only, as the wire format has it.
            return NumberText::AppendGeneral15(m_out, static_cast<double>(v));
        }
        case JsonValue::Type::Float:
            // The two forms differ even for simple values: the float 0.1 is 0.1 here and
            // 0.100000001490116 below.
            if (m_exactNumbers) return NumberText::AppendFloatExact(m_out, *value.TryGet<float>());
            return NumberText::AppendGeneral15(m_out, static_cast<double>(*value.TryGet<float>()));
        case JsonValue::Type::Double:
            // The reader gives floats only: in the exact form a double comes back as the nearest float.
            if (m_exactNumbers)
                return NumberText::AppendFloatExact(m_out, static_cast<float>(*value.TryGet<double>()));
            return NumberText::AppendGeneral15(m_out, *value.TryGet<double>());
        case JsonValue::Type::Bool:
            m_out.append(*value.TryGet<bool>() ? "true" : "false");
            return true;
        case JsonValue::Type::Null:
            m_out.append("null");
            return true;
    }
    return false;
}

}  // namespace BNServer
