/*
 * Turns a JSON tree into ASCII text appended to a caller's string. Write stores the target in
 * m_out and starts a recursion in which WriteValue picks by type, while objects and arrays call it
 * back one level deeper. A false from any depth is passed straight up, and the text appended so
 * far stays in place. AppendNumber and AppendString are static and take their target as a
 * parameter, so they need no Write before them.
 */
#include "core/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/json/JsonReader.h"
#include "platform/storage/Utf8.h"

namespace BNCore {

namespace {
constexpr int INDENT = 3;
constexpr char HEX[] = "0123456789abcdef";

template <class N>
void AppendInteger(N value, std::string& out) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendUnitEscape(uint32_t unit, std::string& out) {
    const char escape[6] = {
        '\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    out.append(escape, sizeof escape);
}

// Returns false with out as it was when the value is refused. The general form drops trailing
// zeros and picks an exponent by size: 0.5 stays 0.5, while 1e16 comes from to_chars as 1e+16 and
// is rebuilt below as 1.0E+16.
bool AppendFloating(double value, bool checkFloatRange, std::string& out) {
    // JSON has no spelling for NaN or the infinities.
    if (!std::isfinite(value)) return false;
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    // Remembered so that a refused number can be cut off again without touching what out held
    // before.
    const std::size_t start = out.size();
    if (e == std::string_view::npos) {
        out.append(text);
    } else {
        const std::string_view mantissa = text.substr(0, e);
        out.append(mantissa);
        if (mantissa.find('.') == std::string_view::npos) out.append(".0");
        out.push_back('E');
        out.append(text.substr(e + 1));  // sign and at least two digits
    }
    if (checkFloatRange) {
        // A double the reader's 32-bit float cannot hold (beyond its range, or so small that it
        // would read as zero) is refused rather than written as text that fails to load.
        const std::string_view written(out.data() + start, out.size() - start);
        // Text without a point needs no probe: it has no exponent and at most 15 digits, far
        // inside a float's range. A double of 1e300 becomes 1.0E+300, has a point and is tried.
        JsonValue probe;
        if (written.find('.') != std::string_view::npos && !JsonReader::ParseNumberRun(written, probe)) {
            out.resize(start);
            return false;
        }
    }
    return true;
}
}  // namespace

bool JsonWriter::AppendNumber(const JsonValue& number, std::string& out) {
    switch (number.GetType()) {
        case JsonValue::Type::Int32:
            AppendInteger(*number.TryGet<int32_t>(), out);
            return true;
        case JsonValue::Type::Int64:
            AppendInteger(*number.TryGet<int64_t>(), out);
            return true;
        case JsonValue::Type::Float:
            // Widening a float to double is exact, so the range test is left to values that
            // started as doubles.
            return AppendFloating(static_cast<double>(*number.TryGet<float>()), false, out);
        case JsonValue::Type::Double:
            return AppendFloating(*number.TryGet<double>(), true, out);
        default:
            return false;
    }
}

// Quotes and escapes the text so that only printable ASCII is written. On malformed UTF-8 it
// returns false with the opening quote and the characters before the bad sequence still in out.
bool JsonWriter::AppendString(std::string_view text, std::string& out) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Copy the stretch that needs no escape in one go.
        const std::size_t start = i;
        while (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') break;
            ++i;
        }
        out.append(text.substr(start, i - start));
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x80) {
                    AppendUnitEscape(c, out);
                    break;
                }
                uint32_t cp = 0;
                const std::size_t length = engine::Utf8::DecodeSequence(text, i, cp);
                if (length == 0) return false;
                if (cp >= 0x10000) {
                    // Outside the basic plane: the two UTF-16 code units, each escaped.
                    cp -= 0x10000;
                    // For U+1F600, cp is now 0xF600: its upper bits, 0x3D, give d83d and its low
                    // ten bits, 0x200, give de00.
                    AppendUnitEscape(0xD800 + (cp >> 10), out);
                    AppendUnitEscape(0xDC00 + (cp & 0x3FF), out);
                } else {
                    AppendUnitEscape(cp, out);
                }
                // The index moves past the whole sequence here, so the one-byte step after the
                // switch has to be skipped.
                i += length;
                continue;
        }
        ++i;
    }
    out.push_back('"');
    return true;
}

// Text is added behind whatever out already holds. The target is set anew by each call, so one
// writer can fill several strings in turn.
bool JsonWriter::Write(const JsonValue& value, std::string& out) {
    m_out = &out;
    return WriteValue(value, 0, m_pretty);
}

bool JsonWriter::Write(const JsonObject& object, std::string& out) {
    m_out = &out;
    return WriteObject(object, 0, m_pretty);
}

// The level counts the containers already open around the value. WriteValue and its two helpers
// dereference m_out unchecked, so they may run only from a Write.
bool JsonWriter::WriteValue(const JsonValue& value, int level, bool pretty) {
    std::string& out = *m_out;
    switch (value.GetType()) {
        case JsonValue::Type::String:
            return AppendString(*value.TryGet<std::string>(), out);
        case JsonValue::Type::Object:
            return WriteObject(*value.TryGet<JsonObject>(), level, pretty);
        case JsonValue::Type::Array:
            return WriteArray(*value.TryGet<JsonArray>(), level);
        case JsonValue::Type::Int32:
        case JsonValue::Type::Int64:
        case JsonValue::Type::Float:
        case JsonValue::Type::Double:
            return AppendNumber(value, out);
        case JsonValue::Type::Null:
            out.append("null");
            return true;
        case JsonValue::Type::Bool:
            out.append(*value.TryGet<bool>() ? "true" : "false");
            return true;
    }
    // Each listed type returns inside the switch; this is left for an index outside the enum, such
    // as that of a variant made valueless by an exception.
    return false;
}

bool JsonWriter::WriteObject(const JsonObject& object, int level, bool pretty) {
    // The outermost container is level 0, so at most MAX_DEPTH containers nest, which also bounds
    // the recursion.
    if (level >= JsonReader::MAX_DEPTH) return false;
    std::string& out = *m_out;
    // Compact output keeps the object's own iteration order and needs no extra storage.
    if (!pretty) {
        out.push_back('{');
        bool first = true;
        for (const JsonObject::Entry& entry : object) {
            if (!first) out.append(", ");
            first = false;
            if (!AppendString(entry.first, out)) return false;
            out.push_back(':');
            if (!WriteValue(entry.second, level + 1, false)) return false;
        }
        out.push_back('}');
        return true;
    }
    // Pointers are sorted in place of the entries, so the const object keeps its order and no
    // value is copied. They stay valid because the object isn't changed while it is written.
    std::vector<const JsonObject::Entry*> sorted;
    sorted.reserve(object.Size());
    for (const JsonObject::Entry& entry : object) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const JsonObject::Entry* a, const JsonObject::Entry* b) { return a->first < b->first; });
    // An object without members comes out as the opening brace, an empty line and the closing
    // brace.
    out.append("{\n");
    bool first = true;
    for (const JsonObject::Entry* entry : sorted) {
        if (!first) out.append(",\n");
        first = false;
        // Members sit one step deeper than their closing brace: at level 1 they get 6 blanks and
        // the brace gets 3.
        out.append(static_cast<std::size_t>(INDENT * (level + 1)), ' ');
        if (!AppendString(entry->first, out)) return false;
        out.append(": ");
        if (!WriteValue(entry->second, level + 1, true)) return false;
    }
    out.push_back('\n');
    out.append(static_cast<std::size_t>(INDENT * level), ' ');
    out.push_back('}');
    return true;
}

bool JsonWriter::WriteArray(const JsonArray& array, int level) {
    // Arrays and objects share one level count, so an object inside an array inside an object is
    // at level 2.
    if (level >= JsonReader::MAX_DEPTH) return false;
    std::string& out = *m_out;
    out.push_back('[');
    bool first = true;
    for (const JsonValue& element : array) {
        if (!first) out.append(", ");
        first = false;
        if (!WriteValue(element, level + 1, false)) return false;
    }
    out.push_back(']');
    return true;
}

}  // namespace BNCore
