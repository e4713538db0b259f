/*
 * Turns JSON text into a tree of values by recursive descent. PeekToken names what stands at the
 * current position, ReadValue picks the matching reader, and tables and lists call ReadValue again
 * for what they hold. The readers share one position that only moves forward, so a failed read is
 * not retried another way but passed up to ReadDocument. A table or list is handed out only once
 * its closing bracket is read, so a caller never sees half of one.
 */
#include "backend/json/JsonReader.h"

#include <cstdint>
#include <string>

#include "backend/json/JSON.h"
#include "backend/json/NumberText.h"

namespace BNServer {

namespace {
bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Wider than valid number syntax, since the parsers reject a badly formed run later. So 1-2 is one
// run that fails, not the two items 1 and -2.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// ReadHex4 relies on the result being negative for anything that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Picks one to four bytes by size: the lead byte holds the top bits and each later byte six more.
// For 0xE9 that is 0xC3 0xA9. Surrogate halves are not checked for here, so ReadString must join
// or refuse them first.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The kind a number run is given, decided by its characters and length alone.
enum class NumberKind { Float, Int32, Int32Or64, Int64 };

// The length counts signs and leading zeros too, so 000000000005, with 12 characters, is a 64-bit
// 5. Nine characters reach at most 999999999, which fits 32 bits, and eleven always fit 64, so
// these kinds fail only on bad form, not on range.
NumberKind KindOf(std::string_view run) {
    if (run.find_first_of(".eE") != std::string_view::npos) return NumberKind::Float;
    if (run.size() <= 9) return NumberKind::Int32;
    if (run.size() <= 11) return NumberKind::Int32Or64;
    return NumberKind::Int64;
}

// The kind whose width depends on the value gets a 32-bit zero, as a parsed 0 of that kind would.
JsonValue ZeroOf(NumberKind kind) {
    switch (kind) {
        case NumberKind::Float:
            return JsonValue(0.0f);
        case NumberKind::Int64:
            return JsonValue(int64_t{0});
        default:
            return JsonValue(int32_t{0});
    }
}
}  // namespace

void JsonReader::SkipWhite() {
    while (m_index < m_text.size() && IsWhite(m_text[m_index])) ++m_index;
}

// Moves past white space only, so it can be repeated without losing input. TOKEN_NONE means the
// end of the text or a character that starts nothing, such as "+" or a point: a number must begin
// with a digit or a minus.
int JsonReader::PeekToken() {
    SkipWhite();
    if (m_index >= m_text.size()) return JSON::TOKEN_NONE;
    const char c = m_text[m_index];
    switch (c) {
        case '{':
            return JSON::TOKEN_CURLY_OPEN;
        case '}':
            return JSON::TOKEN_CURLY_CLOSE;
        case '[':
            return JSON::TOKEN_SQUARED_OPEN;
        case ']':
            return JSON::TOKEN_SQUARED_CLOSE;
        case ',':
            return JSON::TOKEN_COMMA;
        case '"':
            return JSON::TOKEN_STRING;
        case ':':
            return JSON::TOKEN_COLON;
        default:
            break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return JSON::TOKEN_NUMBER;
    const std::string_view rest = m_text.substr(m_index);
    // Only the prefix is compared, so a word needs no separator after it: [truefalse] reads as two
    // items.
    if (rest.size() >= 5 && rest.substr(0, 5) == "false") return JSON::TOKEN_FALSE;
    if (rest.size() >= 4 && rest.substr(0, 4) == "true") return JSON::TOKEN_TRUE;
    if (rest.size() >= 4 && rest.substr(0, 4) == "null") return JSON::TOKEN_NULL;
    return JSON::TOKEN_NONE;
}

// Consumes brackets, commas, colons and the three words. On a string, a number or TOKEN_NONE the
// position stays where it is, so a loop on this call alone would stand still there.
int JsonReader::NextToken() {
    const int token = PeekToken();
    switch (token) {
        case JSON::TOKEN_FALSE:
            m_index += 5;
            break;
        case JSON::TOKEN_TRUE:
        case JSON::TOKEN_NULL:
            m_index += 4;
            break;
        case JSON::TOKEN_NONE:
        case JSON::TOKEN_NUMBER:
        case JSON::TOKEN_STRING:
            break;  // their readers consume them
        default:
            ++m_index;
            break;
    }
    return token;
}

JsonValue JsonReader::ReadDocument(bool& success) {
    JsonValue value;
    success = ReadValue(value, 0);
    // A failed number has already stored its typed zero, and that is kept: a lone "-" gives a
    // 32-bit 0 with success false.
    if (!success && !value.IsNumber()) value = JsonValue();
    return value;
}

// The depth is the number of tables and lists around this value. It grows only when another one
// opens, so plain values inside the deepest one allowed are still read.
bool JsonReader::ReadValue(JsonValue& out, int depth) {
    switch (PeekToken()) {
        case JSON::TOKEN_STRING: {
            std::string text;
            if (!ReadString(text)) return false;
            out = JsonValue(std::move(text));
            return true;
        }
        case JSON::TOKEN_NUMBER:
            return ReadNumber(out);
        case JSON::TOKEN_CURLY_OPEN:
            return ReadObject(out, depth + 1);
        case JSON::TOKEN_SQUARED_OPEN:
            return ReadArray(out, depth + 1);
        case JSON::TOKEN_TRUE:
            NextToken();
            out = JsonValue(true);
            return true;
        case JSON::TOKEN_FALSE:
            NextToken();
            out = JsonValue(false);
            return true;
        case JSON::TOKEN_NULL:
            NextToken();
            out = JsonValue();
            return true;
        default:
            return false;
    }
}

bool JsonReader::ReadObject(JsonValue& out, int depth) {
    // The outermost table or list has depth 1, so 512 nested ones are read and the 513th fails
    // before recursing further.
    if (depth > JSON::MAX_DEPTH) return false;
    NextToken();  // {
    JsonTable table;
    std::string name;
    for (;;) {
        const int token = PeekToken();
        // Also the end of the text, so an unclosed table fails here instead of looping.
        if (token == JSON::TOKEN_NONE) return false;
        // Commas are skipped wherever a member could start, so {,"a":1,,} reads as one member.
        if (token == JSON::TOKEN_COMMA) {
            NextToken();
            continue;
        }
        if (token == JSON::TOKEN_CURLY_CLOSE) {
            NextToken();
            out = JsonValue(std::move(table));
            return true;
        }
        // Whatever stands here is read as the member name: its first character is taken for the
        // opening quote.
        name.clear();
        if (!ReadString(name)) return false;
        if (NextToken() != JSON::TOKEN_COLON) return false;
        JsonValue value;
        if (!ReadValue(value, depth)) return false;
        table.Set(name, std::move(value));
    }
}

// The same loop as ReadObject without the names. A colon or a closing curly bracket is not
// skipped: it reaches ReadValue, which fails the whole list.
bool JsonReader::ReadArray(JsonValue& out, int depth) {
    if (depth > JSON::MAX_DEPTH) return false;
    NextToken();  // [
    JsonList list;
    for (;;) {
        const int token = PeekToken();
        if (token == JSON::TOKEN_NONE) return false;
        if (token == JSON::TOKEN_COMMA) {
            NextToken();
            continue;
        }
        if (token == JSON::TOKEN_SQUARED_CLOSE) {
            NextToken();
            out = JsonValue(std::move(list));
            return true;
        }
        JsonValue value;
        if (!ReadValue(value, depth)) return false;
        list.push_back(std::move(value));
    }
}

bool JsonReader::ReadHex4(std::size_t at, unsigned& code) const {
    // The first test keeps the unsigned subtraction from wrapping round when the start lies past
    // the end.
    if (at > m_text.size() || m_text.size() - at < 4) return false;
    code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexDigit(m_text[at + i]);
        if (digit < 0) return false;
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

// Appends to the text it is given, which is why ReadObject clears the name before each member. Raw
// control characters inside the quotes are kept as they come.
bool JsonReader::ReadString(std::string& out) {
    SkipWhite();
    // Skip the opening character, a whole UTF-8 sequence when it is not ASCII.
    ++m_index;
    while (m_index < m_text.size() && (static_cast<unsigned char>(m_text[m_index]) & 0xC0) == 0x80) ++m_index;
    for (;;) {
        // Copy the plain run up to the next quote or backslash in one go.
        const std::size_t stop = m_text.find_first_of("\"\\", m_index);
        // No closing quote is left in the text.
        if (stop == std::string_view::npos) return false;
        out.append(m_text.data() + m_index, stop - m_index);
        m_index = stop;
        if (m_text[m_index] == '"') {
            ++m_index;
            return true;
        }
        ++m_index;  // the backslash
        if (m_index >= m_text.size()) return false;
        const char escaped = m_text[m_index++];
        switch (escaped) {
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '/':
                out.push_back('/');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                unsigned code = 0;
                if (!ReadHex4(m_index, code)) return false;
                m_index += 4;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half with no high half
                if (code >= 0xD800 && code <= 0xDBFF) {
                    // The low half stands 6 further on, past two characters (normally "\u"),
                    // which must be there and be plain ASCII.
                    if (m_text.size() - m_index < 6) return false;
                    if (static_cast<unsigned char>(m_text[m_index]) >= 0x80 ||
                        static_cast<unsigned char>(m_text[m_index + 1]) >= 0x80) {
                        return false;
                    }
                    unsigned low = 0;
                    if (!ReadHex4(m_index + 2, low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return false;
                    // Passes the two characters before the low half and its four digits.
                    m_index += 6;
                    // Each half carries ten bits, counted from 0x10000: d83d and de00 give 0x10000
                    // + 0xF400 + 0x200 = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                // Unknown escapes are dropped with their backslash (a whole UTF-8 sequence).
                while (m_index < m_text.size() &&
                       (static_cast<unsigned char>(m_text[m_index]) & 0xC0) == 0x80) {
                    ++m_index;
                }
                break;
        }
    }
}

// Takes the whole run first, because its kind depends on the full length and on any point or
// exponent in it.
bool JsonReader::ReadNumber(JsonValue& out) {
    SkipWhite();
    const std::size_t start = m_index;
    while (m_index < m_text.size() && IsNumberChar(m_text[m_index])) ++m_index;
    const std::string_view run = m_text.substr(start, m_index - start);
    const NumberKind kind = KindOf(run);
    // Stored before parsing, so that a run that fails still leaves a zero of its own type for
    // ReadDocument to keep.
    out = ZeroOf(kind);
    switch (kind) {
        case NumberKind::Float: {
            // The second argument lets the sign follow the digits: 2.5- reads as -2.5.
            const auto value = NumberText::ParseFloat(run, true);
            if (!value) return false;
            out = JsonValue(*value);
            return true;
        }
        case NumberKind::Int32: {
            const auto value = NumberText::ParseInt32(run);
            if (!value) return false;
            out = JsonValue(*value);
            return true;
        }
        case NumberKind::Int32Or64: {
            const auto value = NumberText::ParseInt64(run);
            if (!value) return false;
            // 1700000000 has ten characters and comes out as 32-bit; 3000000000 has ten as well
            // but stays 64-bit.
            if (*value >= -2147483647 && *value <= 2147483647) {
                out = JsonValue(static_cast<int32_t>(*value));
            } else {
                out = JsonValue(*value);
            }
            return true;
        }
        case NumberKind::Int64: {
            // Runs this long can pass the 64-bit range: 9223372036854775808 fails the parse and is
            // not turned into a float.
            const auto value = NumberText::ParseInt64(run);
            if (!value) return false;
            out = JsonValue(*value);
            return true;
        }
    }
    return false;
}

}  // namespace BNServer
