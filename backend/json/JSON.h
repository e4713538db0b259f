#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The backend client's own JSON reader and writer. Its number typing decides how record fields
// are cast, and its output is signed byte for byte, so both are part of the wire contract:
//
// Reading: numbers holding ".", "e" or "E" are 32-bit floats; other numbers of at most 9
// characters are 32-bit integers; of 10 or 11 characters 64-bit integers demoted to 32 bits when
// they fit; of 12 or more characters always 64-bit integers. Commas between members and items are
// optional and surplus ones are ignored; a later duplicate key wins; text after the first value is
// ignored. Nesting deeper than MAX_DEPTH fails the parse, so hostile bodies cannot exhaust the
// (worker-thread) stack.
//
// Writing: pure ASCII (every code unit outside 0x20..0x7E that has no short escape is written as
// \u and four lower-case hex digits, UTF-16 surrogate halves separately); members and items are
// separated by ", " with no other white space; numbers are widened to double and written with 15
// significant digits, plainly for decimal exponents -4 to 14 and in "E" notation otherwise
// (1E+15, 1E-05), so the float 0.1 is written 0.100000001490116.
//
// Stateless and thread-safe: answers are decoded on worker threads while requests are encoded on
// the main thread.
class JSON {
public:
    static constexpr int TOKEN_NONE = 0;
    static constexpr int TOKEN_CURLY_OPEN = 1;
    static constexpr int TOKEN_CURLY_CLOSE = 2;
    static constexpr int TOKEN_SQUARED_OPEN = 3;
    static constexpr int TOKEN_SQUARED_CLOSE = 4;
    static constexpr int TOKEN_COLON = 5;
    static constexpr int TOKEN_COMMA = 6;
    static constexpr int TOKEN_STRING = 7;
    static constexpr int TOKEN_NUMBER = 8;
    static constexpr int TOKEN_TRUE = 9;
    static constexpr int TOKEN_FALSE = 10;
    static constexpr int TOKEN_NULL = 11;

    // Initial capacity, in characters, of the writer's and the string reader's buffers.
    static constexpr std::size_t BUILDER_CAPACITY = 2000;
    // Deepest nesting of tables and lists the reader accepts.
    static constexpr int MAX_DEPTH = 512;

    // One value from the start of the text; null on failure (a top-level number that does not
    // parse gives 0 of its kind).
    static JsonValue JsonDecode(std::string_view json);
    static JsonValue JsonDecode(std::string_view json, bool& success);
    // The bytes read as ASCII first, every byte above 0x7F becoming "?".
    static JsonValue JsonDecode(const std::vector<uint8_t>& bytes);

    // The value's text; nullopt when something inside cannot be written (a non-finite number).
    // Malformed UTF-8 in a text is written as \ufffd, as a decoder would have replaced it.
    static std::optional<std::string> JsonEncode(const JsonValue& value);
    // The same layout, but no digit is lost, for files of the client's own that it reads back:
    // 64-bit integers are written in full and floats in the shortest form that reads back as the
    // same float (always with "." or "E", so they read back as floats).
    static std::optional<std::string> JsonEncodeExact(const JsonValue& value);
};

}  // namespace BNServer
