/*
 * Pins the exact text the JSON writer produces: separators, number form, escapes and refusals.
 * JsonEncode limits numbers to 15 significant digits, while JsonEncodeExact keeps enough digits to
 * restore the value and its kind. Both give no result for a number that is not finite. The
 * round-trip tests tie the writer to the reader, so a change to either side's format shows here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "backend/json/JSON.h"

using BNServer::JSON;
using BNServer::JsonList;
using BNServer::JsonTable;
using BNServer::JsonValue;

namespace {
// Turns a refused write into visible text, so a comparison fails readably. Tests of the refusal
// itself call the encoder directly.
std::string Encode(const JsonValue& value) {
    return JSON::JsonEncode(value).value_or("<failed>");
}
}  // namespace

// Members come out in the order they were set, with a space after each comma and none after a
// colon.
TEST(BackendJsonWrite, SeparatorsAndOrder) {
    JsonTable table;
    table.Set("a", JsonValue(int32_t{1}));
    table.Set("b", JsonValue("x"));
    table.Set("c", JsonValue(JsonList{JsonValue(int32_t{1}), JsonValue(true), JsonValue()}));
    table.Set("d", JsonValue(JsonTable{}));
    EXPECT_EQ(Encode(JsonValue(table)), R"({"a":1, "b":"x", "c":[1, true, null], "d":{}})");
    EXPECT_EQ(Encode(JsonValue(JsonList{})), "[]");
}

TEST(BackendJsonWrite, NumberForm) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    // The exponent form starts at 1E+15 and, for small values, below 0.0001, with a sign and at
    // least two exponent digits. A whole float loses its point, so 1.0f is written as 1 and would
    // read back as an integer.
    const Case cases[] = {
        {JsonValue(0.1f), "0.100000001490116"},  // the float widened to double
        {JsonValue(2.5f), "2.5"},
        {JsonValue(1.0f), "1"},
        {JsonValue(-0.5f), "-0.5"},
        {JsonValue(1e15), "1E+15"},
        {JsonValue(1e14), "100000000000000"},
        {JsonValue(1e-5), "1E-05"},
        {JsonValue(1e-4), "0.0001"},
        {JsonValue(123456.789), "123456.789"},
        {JsonValue(int32_t{-2147483647 - 1}), "-2147483648"},
        {JsonValue(int64_t{1735480000123}), "1735480000123"},  // epoch milliseconds stay exact
        {JsonValue(int64_t{999999999999999}), "999999999999999"},
        // Beyond 15 significant digits the wire form keeps 15; no value of this system is that
        // large (epoch milliseconds have 13 digits).
        {JsonValue(int64_t{1234567890123456789}), "1.23456789012346E+18"},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.value), c.text);
}

TEST(BackendJsonWrite, TextIsPureAscii) {
    EXPECT_EQ(Encode(JsonValue("caf\xC3\xA9")), R"("caf\u00e9")");
    EXPECT_EQ(Encode(JsonValue("\xF0\x9F\x98\x80")), R"("\ud83d\ude00")");
    EXPECT_EQ(Encode(JsonValue("a\"b\\c/d\b\f\n\r\t")), R"("a\"b\\c/d\b\f\n\r\t")");
    // 0x7F is ASCII but is escaped like the control characters below 0x20.
    EXPECT_EQ(Encode(JsonValue(std::string("\x01\x1f\x7f", 3))), R"("\u0001\u001f\u007f")");
    // The length is passed explicitly because a plain C string would end at the zero byte.
    EXPECT_EQ(Encode(JsonValue(std::string("a\0b", 3))), R"("a\u0000b")");
    // A byte that is not UTF-8 stands for the replacement character.
    EXPECT_EQ(Encode(JsonValue("a\xFF")), R"("a\ufffd")");
    // Keys are written the same way.
    JsonTable table;
    table.Set("\xC3\xA9", JsonValue(int32_t{1}));
    EXPECT_EQ(Encode(JsonValue(table)), R"({"\u00e9":1})");
}

// One such number refuses the whole write, even inside a container or beside a valid member; no
// partial text comes out.
TEST(BackendJsonWrite, NonFiniteNumbersRefuseTheWrite) {
    JsonTable table;
    table.Set("ok", JsonValue(int32_t{1}));
    table.Set("bad", JsonValue(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(JSON::JsonEncode(JsonValue(table)));
    EXPECT_FALSE(JSON::JsonEncode(JsonValue(JsonList{JsonValue(std::numeric_limits<double>::infinity())})));
    EXPECT_FALSE(JSON::JsonEncodeExact(JsonValue(std::numeric_limits<float>::infinity())));
}

TEST(BackendJsonWrite, RoundTrips) {
    // The text is already in the writer's own form: a space after commas only, non-ASCII
    // characters escaped in lower-case hex, and 0.5, which a float holds exactly. Without that,
    // the byte-for-byte comparison could not hold.
    const std::string text =
        R"({"status":{"code":200, "message":"OK"}, "resources":{"hits":{"p1":{"object_id":"p1", )"
        R"("updated_on":1735480000123, "weight":0.5, "tags":["a", "\u00e9", "\ud83d\ude00"], )"
        R"("nested":[[1, 2], [], {"x":null}], "flag":false}}}, "time":1735480000999})";
    bool ok = false;
    const JsonValue value = JSON::JsonDecode(text, ok);
    ASSERT_TRUE(ok);
    // The writer's output is the input text again, byte for byte.
    EXPECT_EQ(Encode(value), text);
    EXPECT_EQ(JSON::JsonDecode(Encode(value)), value);
}

TEST(BackendJsonWrite, ExactFormLosesNoDigit) {
    JsonTable table;
    // This number has 19 digits, so the 15-digit form would change it.
    table.Set("big", JsonValue(int64_t{1234567890123456789}));
    table.Set("tenth", JsonValue(0.1f));
    // Keeps its ".0" in the exact form; written as 1 it would read back as a 32-bit integer and
    // the tables would differ.
    table.Set("one", JsonValue(1.0f));
    table.Set("tiny", JsonValue(1e-30f));
    const std::string text = JSON::JsonEncodeExact(JsonValue(table)).value();
    EXPECT_EQ(text, R"({"big":1234567890123456789, "tenth":0.1, "one":1.0, "tiny":1E-30})");
    EXPECT_EQ(JSON::JsonDecode(text), JsonValue(table));
}
