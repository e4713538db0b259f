#pragma once
#include <string_view>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The reader behind JSON::JsonDecode: recursive descent over UTF-8 text with a nesting cap. One
// instance per parse; it holds only the text and its position.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Reads the first value; `success` is false when it is malformed (the value is then null,
    // except for a top-level number, which gives 0 of its kind).
    JsonValue ReadDocument(bool& success);

private:
    int PeekToken();
    int NextToken();
    void SkipWhite();
    bool ReadValue(JsonValue& out, int depth);
    bool ReadObject(JsonValue& out, int depth);
    bool ReadArray(JsonValue& out, int depth);
    bool ReadString(std::string& out);
    bool ReadNumber(JsonValue& out);
    bool ReadHex4(std::size_t at, unsigned& code) const;

    std::string_view m_text;
    std::size_t m_index = 0;
};

}  // namespace BNServer
