#pragma once
#include <string>

#include "core/json/JsonValue.h"

namespace BNCore {

// The writer behind JsonSerializer::JsonEncode. Compact output separates members and elements by
// ", " and writes "key":value; pretty output sorts an object's members by key and indents each
// level by three blanks (arrays, and everything inside them, stay compact). It never writes text
// its own reader would reject: a non-finite number, a double beyond the 32-bit float range the
// reader gives back, malformed UTF-8 in a string or nesting deeper than the reader accepts makes
// the whole encoding fail.
class JsonWriter {
public:
    explicit JsonWriter(bool pretty) : m_pretty(pretty) {}
    // False when some value cannot be written (out then holds a partial text).
    bool Write(const JsonValue& value, std::string& out);
    bool Write(const JsonObject& object, std::string& out);

    // Integers as exact decimal digits; floats and doubles widened to double and written with 15
    // significant digits in the general form, exponents as "E+NN"/"E-NN" on a mantissa that
    // always has a "." (1.0E+16), so the text reads back as a float rather than failing.
    static bool AppendNumber(const JsonValue& number, std::string& out);
    static bool AppendString(std::string_view text, std::string& out);

private:
    bool WriteValue(const JsonValue& value, int level, bool pretty);
    bool WriteObject(const JsonObject& object, int level, bool pretty);
    bool WriteArray(const JsonArray& array, int level);

    bool m_pretty;
    std::string* m_out = nullptr;
};

}  // namespace BNCore
