/*
 * Feeds JSON text to JsonSerializer::JsonDecode and checks the types, values and failures that
 * come back. The text form reports failure through a flag or an empty optional, and the byte form
 * first reads its input as UTF-8. The lenient cases are compared by writing the result out again,
 * so they depend on the writer's compact format too. The remaining tests cover surrogate pairs,
 * nesting depth and duplicate names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonSerializer.h"

using BNCore::JsonArray;
using BNCore::JsonObject;
using BNCore::JsonSerializer;
using BNCore::JsonValue;
using Type = JsonValue::Type;

namespace {

// depth nested arrays ([[1]]) or objects ({"a":{"a":1}}).
std::string Nested(int depth, char open, char close) {
    // An object needs a name at each level, so its opener carries one: depth 2 gives
    // {"a":{"a":1}}.
    const std::string opener = open == '[' ? "[" : "{\"a\":";
    std::string text;
    for (int i = 0; i < depth; ++i) text += opener;
    return text + "1" + std::string(static_cast<std::size_t>(depth), close);
}

}  // namespace

// For a refused text only `text` and `ok` count; the other two are fillers.
struct NumberCase {
    const char* text;
    bool ok;
    Type type;
    double value;
};

TEST(JsonReaderTest, ClassifiesNumbersByTheirText) {
    // A "." makes a number a 32-bit float, and an exponent without one is refused: "1.5e3" passes,
    // "1e5" fails. Integers go by length and size: 2147483647 stays 32-bit, 2147483648 becomes
    // 64-bit, and twelve characters are 64-bit even when the value is 5. 3.5E+38 lies above the
    // largest float and 1.0E-50 below the smallest, so both fail.
    const NumberCase cases[] = {
        {"123456789", true, Type::Int32, 123456789},
        {"1234567890", true, Type::Int32, 1234567890},
        {"2147483647", true, Type::Int32, 2147483647},
        {"2147483648", true, Type::Int64, 2147483648.0},
        {"-2147483647", true, Type::Int32, -2147483647},
        {"-2147483648", true, Type::Int64, -2147483648.0},  // 11 characters, magnitude above the int32 max
        {"123456789012", true, Type::Int64, 123456789012.0},
        {"000000000005", true, Type::Int64, 5},  // 12 characters: always 64-bit
        {"-0", true, Type::Int32, 0},
        {"1.5", true, Type::Float, 1.5},
        {"-.5", true, Type::Float, -0.5},
        {"1.5e3", true, Type::Float, 1500},
        {"1.0E-05", true, Type::Float, static_cast<double>(1.0e-5f)},
        {"1.40129846432482E-45", true, Type::Float, static_cast<double>(1.40129846e-45f)},  // subnormal
        {"1e5", false, Type::Null, 0},
        {"-", false, Type::Null, 0},
        {"12-3", false, Type::Null, 0},
        {"1.2.3", false, Type::Null, 0},
        {"1.5e", false, Type::Null, 0},
        // Out of the class's range: refused instead of saturating.
        {"9223372036854775807", true, Type::Int64, 9223372036854775807.0},
        {"9223372036854775808", false, Type::Null, 0},
        {"99999999999", true, Type::Int64, 99999999999.0},
        {"3.5E+38", false, Type::Null, 0},
        {"1.0E-50", false, Type::Null, 0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as true, so a failed parse has to clear it.
        bool success = true;
        const JsonValue value = JsonSerializer::JsonDecode(c.text, success);
        ASSERT_EQ(success, c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(value.GetType(), c.type);
        // A double can't tell neighbouring integers apart above 2^53, so this comparison is loose
        // for the largest ones; the check after the loop covers exact digits.
        EXPECT_EQ(*value.ToDouble(), c.value);
    }
    // 64-bit integers keep every digit.
    EXPECT_EQ(*JsonSerializer::JsonDecode("9007199254740993")->TryGet<int64_t>(), 9007199254740993);
}

struct LenientCase {
    const char* text;
    const char* expectedCompact;  // nullptr: the parse fails
};

TEST(JsonReaderTest, LeniencyAndFailures) {
    // Commas may be missing, repeated or trailing, the last of two equal names wins, and text
    // after the first complete value is ignored. A missing colon, value or closing bracket still
    // fails, as do half surrogate pairs and malformed UTF-8.
    const LenientCase cases[] = {
        {"[1,,2,]", "[1, 2]"},
        {"[,1]", "[1]"},
        {"[1 2]", "[1, 2]"},
        {"{,\"a\":1,,}", "{\"a\":1}"},
        {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
        {"{}xyz", "{}"},
        {" \t\r\n[true, false, null] trailing", "[true, false, null]"},
        {"{1a\":2}", "{\"a\":2}"},  // the first character of a name is taken as its quote
        {"{abc\":1}", nullptr},     // ...but one that starts no token fails
        {"\"a\\qb\"", "\"ab\""},    // an unknown escape drops itself and the next character
        {"\"\\u00e9\\/\\b\"", "\"\\u00e9/\\b\""},
        {"\"caf\xC3\xA9\"", "\"caf\\u00e9\""},
        {"", nullptr},
        {"   ", nullptr},
        {"nul", nullptr},
        {"tru", nullptr},
        {"[1,2", nullptr},
        {"{\"a\" 1}", nullptr},
        {"{\"a\":}", nullptr},
        {"\"abc", nullptr},
        {"\"\\uZZZZ\"", nullptr},
        {"\"\\u12\"", nullptr},
        {"\"\\ud83d\"", nullptr},          // high surrogate alone
        {"\"\\ud83dx\\ude00\"", nullptr},  // not directly followed by its low half
        {"\"\\ud83d\\u0041\"", nullptr},   // followed by something other than a low surrogate
        {"\"\\ude00\"", nullptr},          // low surrogate alone
        {"\"\xC3\"", nullptr},             // truncated UTF-8
        {"\"\xC0\xAF\"", nullptr},         // overlong UTF-8
        {"\"\xED\xA0\x80\"", nullptr},     // an encoded surrogate
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<JsonValue> value = JsonSerializer::JsonDecode(c.text);
        if (!c.expectedCompact) {
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*JsonSerializer::JsonEncode(*value), c.expectedCompact);
    }
}

TEST(JsonReaderTest, SurrogatePairBecomesOneCharacterOutsideTheBasicPlane) {
    const auto value = JsonSerializer::JsonDecode("\"\\ud83d\\ude00\"");
    ASSERT_TRUE(value);
    // The halves combine as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four bytes in
    // UTF-8.
    EXPECT_EQ(value->AsString(), "\xF0\x9F\x98\x80");
}

TEST(JsonReaderTest, NullIsAValueNotAFailure) {
    // Starts as false, so a decoded null has to set it; the returned value alone can't tell null
    // from a failure.
    bool success = false;
    EXPECT_TRUE(JsonSerializer::JsonDecode("null", success).IsNull());
    EXPECT_TRUE(success);
    EXPECT_TRUE(JsonSerializer::JsonDecode("null")->IsNull());
}

TEST(JsonReaderTest, NestingDeeperThan512Fails) {
    for (const char open : {'[', '{'}) {
        const char close = open == '[' ? ']' : '}';
        // 512 levels are the last accepted depth, for arrays and objects alike.
        EXPECT_TRUE(JsonSerializer::JsonDecode(Nested(512, open, close))) << open;
        EXPECT_FALSE(JsonSerializer::JsonDecode(Nested(513, open, close))) << open;
    }
    // Far deeper input fails quickly instead of exhausting the stack.
    EXPECT_FALSE(JsonSerializer::JsonDecode(std::string(1000000, '[')));
}

TEST(JsonReaderTest, BytesAreReadAsUtf8) {
    const std::string text = "{\"name\":\"Zo\xC3\xAB \xF0\x9F\xA7\x9F\"}";
    // This form takes raw bytes, and unlike the text form it replaces malformed ones instead of
    // failing.
    const auto value = JsonSerializer::JsonDecode(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->AsObject().Find("name")->AsString(), "Zo\xC3\xAB \xF0\x9F\xA7\x9F");

    // A malformed byte reads as U+FFFD, as a text decoder gives it.
    const std::vector<uint8_t> broken = {'"', 'a', 0xFF, 'b', '"'};
    // The literal is split because a "b" straight after \xBD would be read as another hex digit.
    EXPECT_EQ(JsonSerializer::JsonDecode(broken)->AsString(),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(JsonReaderTest, LargeObjectsKeepLastDuplicateAndLookUpEveryKey) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats a name from early in the table, after 99 others have been stored around it.
    text += "\"k7\":700}";
    const auto value = JsonSerializer::JsonDecode(text);
    ASSERT_TRUE(value);
    const JsonObject& table = value->AsObject();
    // Still 100: the repeated name replaces the value of k7 and adds no second entry.
    EXPECT_EQ(table.Size(), 100u);
    EXPECT_EQ(*table.Find("k7")->TryGet<int32_t>(), 700);
    EXPECT_EQ(*table.Find("k99")->TryGet<int32_t>(), 99);
    EXPECT_EQ(table.begin()->first, "k0");  // insertion order
}
