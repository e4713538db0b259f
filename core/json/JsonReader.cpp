/*
 * Parses JSON text by recursive descent, with m_index as the one cursor that the parsing methods
 * move through m_text. ParseValue peeks at the next token with LookAhead, then hands over to the
 * parser for that kind; ParseObject and ParseArray call ParseValue again for their contents. The
 * peek leaves the cursor in place, so the string and number parsers still find their own first
 * character. A false result passes straight up to Read and ends the parse.
 */
#include "core/json/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "core/json/JsonSerializer.h"
#include "platform/storage/Utf8.h"

namespace BNCore {

namespace {
using S = JsonSerializer;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only gathers the characters of a run; whether they form a number is decided later by from_chars.
// "1-2" is collected whole and then rejected.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Spreads the code point over one to four bytes: the lead byte marks the length and each further
// byte carries six bits. U+20AC takes the third branch and gives E2 82 AC.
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

// from_chars stops at the first character it can't use, so the end pointer is checked as well;
// otherwise "1e5" would read as 1. Overflow shows up in ec.
template <class N>
bool ParseInteger(std::string_view run, N& value) {
    const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
    return result.ec == std::errc() && result.ptr == run.data() + run.size();
}
}  // namespace

bool JsonReader::Read(JsonValue& out) {
    m_index = 0;
    return ParseValue(out, 0);
}

void JsonReader::SkipBlanks() {
    while (m_index < m_text.size() && IsBlank(m_text[m_index])) ++m_index;
}

int JsonReader::LookAhead() {
    const std::size_t saved = m_index;
    const int token = NextToken();
    m_index = saved;
    return token;
}

int JsonReader::NextToken() {
    SkipBlanks();
    if (m_index == m_text.size()) return S::TOKEN_NONE;
    const char c = m_text[m_index];
    ++m_index;
    switch (c) {
        case '{':
            return S::TOKEN_CURLY_OPEN;
        case '}':
            return S::TOKEN_CURLY_CLOSE;
        case '[':
            return S::TOKEN_SQUARED_OPEN;
        case ']':
            return S::TOKEN_SQUARED_CLOSE;
        case ',':
            return S::TOKEN_COMMA;
        case '"':
            return S::TOKEN_STRING;
        case ':':
            return S::TOKEN_COLON;
        case '-':
            return S::TOKEN_NUMBER;
        default:
            if (c >= '0' && c <= '9') return S::TOKEN_NUMBER;
            break;
    }
    // Steps back so that a literal is matched from its first letter. Without a match the cursor
    // stays on the unknown character.
    --m_index;
    const std::string_view rest = m_text.substr(m_index);
    if (rest.starts_with("false")) {
        m_index += 5;
        return S::TOKEN_FALSE;
    }
    if (rest.starts_with("true")) {
        m_index += 4;
        return S::TOKEN_TRUE;
    }
    if (rest.starts_with("null")) {
        m_index += 4;
        return S::TOKEN_NULL;
    }
    return S::TOKEN_NONE;
}

// The depth counts the containers around this value: 0 at the top, one more for each object or
// array entered. Tokens that can't start a value, such as a closing bracket, a colon or the end of
// the text, land in default and fail.
bool JsonReader::ParseValue(JsonValue& out, int depth) {
    switch (LookAhead()) {
        case S::TOKEN_STRING: {
            std::string text;
            if (!ParseString(text)) return false;
            out = JsonValue(std::move(text));
            return true;
        }
        case S::TOKEN_NUMBER:
            return ParseNumber(out);
        case S::TOKEN_CURLY_OPEN:
            return ParseObject(out, depth + 1);
        case S::TOKEN_SQUARED_OPEN:
            return ParseArray(out, depth + 1);
        case S::TOKEN_TRUE:
            NextToken();
            out = JsonValue(true);
            return true;
        case S::TOKEN_FALSE:
            NextToken();
            out = JsonValue(false);
            return true;
        case S::TOKEN_NULL:
            NextToken();
            out = JsonValue();
            return true;
        default:
            return false;
    }
}

bool JsonReader::ParseObject(JsonValue& out, int depth) {
    // Each level costs nested calls, so the limit bounds stack use. 512 nested containers pass and
    // the 513th fails.
    if (depth > MAX_DEPTH) return false;
    NextToken();  // {
    JsonObject table;
    while (true) {
        const int token = LookAhead();
        if (token == S::TOKEN_NONE) return false;
        // Commas are skipped wherever a member could start, so {,"a":1,,"b":2,} reads as two
        // members.
        if (token == S::TOKEN_COMMA) {
            NextToken();
            continue;
        }
        if (token == S::TOKEN_CURLY_CLOSE) {
            NextToken();
            break;
        }
        std::string name;
        if (!ParseString(name)) return false;
        if (NextToken() != S::TOKEN_COLON) return false;
        JsonValue value;
        if (!ParseValue(value, depth)) return false;
        table.Set(std::move(name), std::move(value));
    }
    out = JsonValue(std::move(table));
    return true;
}

bool JsonReader::ParseArray(JsonValue& out, int depth) {
    if (depth > MAX_DEPTH) return false;
    NextToken();  // [
    JsonArray list;
    while (true) {
        const int token = LookAhead();
        if (token == S::TOKEN_NONE) return false;
        // As in ParseObject, commas are skipped and not counted: "[1 2]" and "[1,,2]" both give
        // two elements.
        if (token == S::TOKEN_COMMA) {
            NextToken();
            continue;
        }
        if (token == S::TOKEN_SQUARED_CLOSE) {
            NextToken();
            break;
        }
        JsonValue value;
        if (!ParseValue(value, depth)) return false;
        list.push_back(std::move(value));
    }
    out = JsonValue(std::move(list));
    return true;
}

// Moves the cursor only once all four digits are valid. For "00e9" the unit grows as 0, 0, 0xE,
// 0xE9.
bool JsonReader::ParseHex4(unsigned& unit) {
    // m_index never exceeds the size, so the unsigned subtraction can't wrap.
    if (m_text.size() - m_index < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(m_text[m_index + static_cast<std::size_t>(i)]);
        if (digit < 0) return false;
        unit = (unit << 4) | static_cast<unsigned>(digit);
    }
    m_index += 4;
    return true;
}

// Copies one well-formed UTF-8 sequence starting at a byte >= 0x80; false when it is malformed.
bool JsonReader::CopyUtf8Sequence(std::string& out) {
    uint32_t cp;
    const std::size_t length = engine::Utf8::DecodeSequence(m_text, m_index, cp);
    if (length == 0) return false;
    out.append(m_text.substr(m_index, length));
    m_index += length;
    return true;
}

bool JsonReader::ParseString(std::string& out) {
    SkipBlanks();
    if (m_index == m_text.size()) return false;
    ++m_index;  // the opening quote (whatever character stands there)
    while (true) {
        // Copy the plain stretch in one go.
        const std::size_t start = m_index;
        // Stops at a quote, a backslash or a byte from 0x80 up. The code below deals with that
        // stop and the outer loop resumes, until the closing quote ends the string or the text
        // runs out.
        while (m_index < m_text.size()) {
            const char c = m_text[m_index];
            // char may be signed, so without the cast bytes from 0x80 up could compare as negative
            // and slip through unchecked.
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x80) break;
            ++m_index;
        }
        out.append(m_text.substr(start, m_index - start));
        if (m_index == m_text.size()) return false;  // unterminated
        const char c = m_text[m_index];
        if (c == '"') {
            ++m_index;
            return true;
        }
        if (c != '\\') {
            if (!CopyUtf8Sequence(out)) return false;
            continue;
        }
        ++m_index;
        if (m_index == m_text.size()) return false;
        const char escaped = m_text[m_index];
        ++m_index;
        switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out.push_back(escaped);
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
                unsigned unit = 0;
                if (!ParseHex4(unit)) {
                    out.clear();
                    return false;
                }
                uint32_t cp = unit;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    // A high surrogate must be followed by an escaped low one.
                    unsigned low = 0;
                    // At the end of the text substr gives an empty view, so a missing second
                    // escape fails here without reading past the end.
                    if (m_text.substr(m_index, 2) != "\\u") return false;
                    m_index += 2;
                    if (!ParseHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        out.clear();
                        return false;
                    }
                    // Each half carries ten bits. For D83D and DE00 this is 0x10000 + (0x3D << 10)
                    // + 0x200 = 0x1F600.
                    cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    return false;  // a low surrogate on its own
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                // An unknown escape drops the backslash and the whole character after it.
                if (static_cast<unsigned char>(escaped) >= 0x80) {
                    // The cursor already stands after the lead byte, so it goes back to let the
                    // whole sequence be decoded into a scratch string. Otherwise the remaining
                    // bytes would be met on the next round and fail as malformed.
                    --m_index;
                    std::string dropped;
                    if (!CopyUtf8Sequence(dropped)) return false;
                }
                break;
        }
    }
}

bool JsonReader::ParseNumber(JsonValue& out) {
    SkipBlanks();
    const std::size_t start = m_index;
    while (m_index < m_text.size() && IsNumberChar(m_text[m_index])) ++m_index;
    return ParseNumberRun(m_text.substr(start, m_index - start), out);
}

bool JsonReader::ParseNumberRun(std::string_view run, JsonValue& out) {
    // The dot alone picks the class: "1.0" becomes a float although its value is whole, and an
    // exponent is accepted only in this branch.
    if (run.find('.') != std::string_view::npos) {
        // from_chars reports overflow and underflow to zero as out of range; subnormals read.
        float value = 0.0f;
        const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
        if (result.ec != std::errc() || result.ptr != run.data() + run.size()) return false;
        out = JsonValue(value);
        return true;
    }
    // Nine characters hold at most 999999999, which fits 32 bits, so a failure here comes from the
    // form and not from the size.
    if (run.size() <= 9) {
        int32_t value = 0;
        if (!ParseInteger(run, value)) return false;
        out = JsonValue(value);
        return true;
    }
    int64_t value = 0;
    if (!ParseInteger(run, value)) return false;
    // Runs of 10 or 11 characters are narrowed when the value lies between -2147483647 and
    // 2147483647: "2147483647" becomes 32-bit, while "2147483648" and "-2147483648" stay 64-bit.
    // Longer runs stay 64-bit whatever their value, "000000000001" included.
    if (run.size() <= 11 && value >= -std::numeric_limits<int32_t>::max() &&
        value <= std::numeric_limits<int32_t>::max()) {
        out = JsonValue(static_cast<int32_t>(value));
    } else {
        out = JsonValue(value);
    }
    return true;
}

}  // namespace BNCore
