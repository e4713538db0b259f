#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/json/JsonValue.h"

namespace BNCore {

// The lenient reader behind JsonSerializer::JsonDecode. It reads one value from the start of the
// text and ignores whatever follows; commas inside objects and arrays may be leading, doubled or
// trailing; a duplicate member name keeps the last value. Because saved data is the user's file,
// it fails (instead of crashing or saturating) on nesting deeper than MAX_DEPTH, on a number out of
// its class's range, on an unpaired surrogate escape and on malformed UTF-8 inside a string.
class JsonReader {
public:
    static constexpr int MAX_DEPTH = 512;

    explicit JsonReader(std::string_view text) : m_text(text) {}
    // False when the text holds no readable value (out is then unspecified).
    bool Read(JsonValue& out);

    // The number rules on their own: the run must be made of "0123456789+-.eE" only.
    static bool ParseNumberRun(std::string_view run, JsonValue& out);

private:
    int LookAhead();
    int NextToken();
    void SkipBlanks();
    bool ParseValue(JsonValue& out, int depth);
    bool ParseObject(JsonValue& out, int depth);
    bool ParseArray(JsonValue& out, int depth);
    bool ParseString(std::string& out);
    bool ParseNumber(JsonValue& out);
    bool ParseHex4(unsigned& unit);
    bool CopyUtf8Sequence(std::string& out);

    std::string_view m_text;
    std::size_t m_index = 0;
};

}  // namespace BNCore
