/*
 * Checks the text that JsonSerializer::JsonEncode produces, in compact and in pretty form, and
 * that the reader takes it back. Exact texts pin down separators, number formats and escapes; a
 * further test lists values the writer must refuse. The round trip then writes a large list of
 * fixed and random values, decodes it and compares it by value, since a number may come back in
 * another class. Table and DeepArray build the nested input for these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/json/JsonSerializer.h"
#include "tests/core/json/JsonTestValues.h"

using BNCore::JsonArray;
using BNCore::JsonObject;
using BNCore::JsonSerializer;
using BNCore::JsonValue;

namespace {

// Ends the recursion of the template below. It has to be declared first, as the template's last
// call would not find it otherwise.
void Fill(JsonObject&) {}
// Takes one name and value off the front and recurses on the rest, so members are set in the order
// written. An odd number of arguments doesn't compile.
template <class V, class... Rest>
void Fill(JsonObject& table, const char* key, V&& value, Rest&&... rest) {
    table.Set(key, JsonValue(std::forward<V>(value)));
    Fill(table, std::forward<Rest>(rest)...);
}
// Table("a", JsonValue(1), "b", ...): the values are moved in, never copied out of a list.
template <class... Members>
JsonObject Table(Members&&... members) {
    JsonObject table;
    Fill(table, std::forward<Members>(members)...);
    return table;
}

std::string Encode(const JsonValue& value, bool pretty = false) {
    const std::optional<std::string> text = JsonSerializer::JsonEncode(value, pretty);
    // A refusal turns into a text the writer can't produce, so a comparison fails with a readable
    // message.
    return text ? *text : "<none>";
}

// Wraps the number `depth` times: DeepArray(2) is [[1]].
JsonValue DeepArray(int depth) {
    JsonValue value(1);
    for (int i = 0; i < depth; ++i) value = JsonValue(JsonArray{std::move(value)});
    return value;
}

}  // namespace

TEST(JsonWriterTest, SeparatorsNumbersAndEscapes) {
    // Values are handed over by reference: GCC 12 misreads copies of variant temporaries.
    const auto check = [](const JsonValue& value, const char* text) { EXPECT_EQ(Encode(value), text); };
    check(JsonValue(Table("k", JsonValue("\xC3\xA9"))), "{\"k\":\"\\u00e9\"}");
    check(JsonValue(Table("a", JsonValue(1), "b", JsonValue(2))), "{\"a\":1, \"b\":2}");
    check(JsonValue(JsonArray{JsonValue(1), JsonValue("x"), JsonValue(), JsonValue(true), JsonValue(false)}),
          "[1, \"x\", null, true, false]");
    check(JsonValue(JsonObject()), "{}");
    check(JsonValue(JsonArray()), "[]");
    check(JsonValue(0.5f), "0.5");
    // A whole float is written without a point, so the reader gives it back as an integer.
    check(JsonValue(3.0f), "3");
    check(JsonValue(-0.25), "-0.25");
    check(JsonValue(0.1f), "0.100000001490116");  // widened to double, 15 significant digits
    check(JsonValue(1e16), "1.0E+16");            // an exponent always comes with a "."
    check(JsonValue(1e15), "1.0E+15");
    // The longest plain form has fifteen digits: 1e14 fits, 1e15 needs sixteen and gets an
    // exponent. On the small side 0.0001 is still plain and 1e-5 is not.
    check(JsonValue(1e14), "100000000000000");
    check(JsonValue(1e-5), "1.0E-05");
    check(JsonValue(1e-4), "0.0001");
    check(JsonValue(1.5e20f), "1.50000003006132E+20");
    // The same quantity as the double 1e16 above, but an integer never takes an exponent.
    check(JsonValue(int64_t{10000000000000000}), "10000000000000000");  // integers: exact digits
    check(JsonValue(int64_t{9007199254740993}), "9007199254740993");
    check(JsonValue(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    check(JsonValue(std::numeric_limits<int32_t>::min()), "-2147483648");
    check(JsonValue("q\"b\\s/\b\f\n\r\t\x01\x7f"), "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u007f\"");
    // A character outside the basic plane needs two escapes, its surrogate pair; the euro sign
    // needs one.
    check(JsonValue("\xF0\x9F\x98\x80 \xE2\x82\xAC"), "\"\\ud83d\\ude00 \\u20ac\"");
}

TEST(JsonWriterTest, PrettySortsMembersAndIndentsByThree) {
    // "d" goes in before "c", and "b" before "a" below, so the sorted output can't come from
    // insertion order.
    JsonObject inner =
        Table("d", JsonValue(JsonArray{JsonValue(Table("y", JsonValue(2), "x", JsonValue(1)))}), "c",
              JsonValue(true));
    const JsonValue value(Table("b", JsonValue(1), "a", JsonValue(std::move(inner))));
    // Sorting and line breaks stop at an array: its content stays on one line in compact form,
    // with "y" before "x" as inserted.
    EXPECT_EQ(Encode(value, true),
              "{\n"
              "   \"a\": {\n"
              "      \"c\": true,\n"
              "      \"d\": [{\"y\":2, \"x\":1}]\n"
              "   },\n"
              "   \"b\": 1\n"
              "}");
}

TEST(JsonWriterTest, RefusesWhatItsReaderWouldReject) {
    // Both forms must refuse, so the pretty path can't skip a check the compact one makes.
    const auto refused = [](const JsonValue& value) {
        EXPECT_FALSE(JsonSerializer::JsonEncode(value));
        EXPECT_FALSE(JsonSerializer::JsonEncode(value, true));
    };
    refused(JsonValue(std::numeric_limits<float>::quiet_NaN()));
    refused(JsonValue(std::numeric_limits<float>::infinity()));
    refused(JsonValue(-std::numeric_limits<double>::infinity()));
    refused(JsonValue(1e300));   // beyond the 32-bit float the reader gives back
    refused(JsonValue(1e-300));  // would read back as zero
    refused(JsonValue("bad \xFF byte"));
    // Names are checked for valid UTF-8 just like string values.
    refused(JsonValue(Table("\xC3", JsonValue(1))));
    // One bad number deep inside refuses the whole document; no partial text is returned.
    refused(JsonValue(Table("ok", JsonValue(JsonArray{JsonValue(1), JsonValue(std::nan(""))}))));
    refused(DeepArray(513));
    EXPECT_TRUE(JsonSerializer::JsonDecode(Encode(DeepArray(511))));  // 512 levels in all
}

TEST(JsonWriterTest, EveryValueItWritesReadsBackEqual) {
    // Holds the limits of each number class, values that change class on the way back (the 64-bit
    // 5, the float 3), and a string reaching the last code point, U+10FFFF.
    JsonArray values = {
        JsonValue(0),
        JsonValue(-1),
        JsonValue(std::numeric_limits<int32_t>::min()),
        JsonValue(std::numeric_limits<int32_t>::max()),
        JsonValue(std::numeric_limits<int64_t>::min()),
        JsonValue(std::numeric_limits<int64_t>::max()),
        JsonValue(int64_t{9007199254740993}),
        JsonValue(int64_t{5}),
        JsonValue(3.0f),
        JsonValue(-0.0f),
        JsonValue(0.1f),
        JsonValue(123456.789f),
        JsonValue(1e15f),
        JsonValue(1e-5f),
        JsonValue(std::numeric_limits<float>::max()),
        JsonValue(std::numeric_limits<float>::lowest()),
        JsonValue(std::numeric_limits<float>::min()),
        JsonValue(std::numeric_limits<float>::denorm_min()),
        JsonValue(0.5),
        JsonValue(1e16),
        JsonValue(-1e-5),
        JsonValue(true),
        JsonValue(false),
        JsonValue(),
        JsonValue(""),
        JsonValue(
            "\x01\x1f\x7f \"\\/ plain \xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"),
        JsonValue(Table("nested",
                        JsonValue(Table("list", JsonValue(JsonArray{JsonValue(1), JsonValue("a")}))), "empty",
                        JsonValue(JsonObject()))),
        DeepArray(400),
    };
    // A sweep of floats of every magnitude, and of 64-bit integers.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values spread the floats over all exponents, tiny ones
        // included.
        const uint32_t bits = static_cast<uint32_t>(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Patterns that mean NaN or infinity are left out, because the writer refuses them and
        // would refuse the whole list with them.
        if (std::isfinite(f)) values.emplace_back(f);
        // Two 32-bit draws form one 64-bit integer, negative ones included.
        values.emplace_back(static_cast<int64_t>((uint64_t{random()} << 32) | random()));
    }
    // A copy, so `values` remains for the comparison.
    const JsonValue all(values);
    for (const bool pretty : {false, true}) {
        // The table and the list add two levels around the 400 nested arrays, 402 in all, which
        // stays under the reader's limit of 512.
        const std::optional<std::string> text =
            JsonSerializer::JsonEncode(JsonValue(Table("all", all)), pretty);
        ASSERT_TRUE(text);
        const std::optional<JsonValue> back = JsonSerializer::JsonDecode(*text);
        ASSERT_TRUE(back);
        // Refers into `back`, which must therefore outlive the loop.
        const JsonArray& read = back->AsObject().Find("all")->AsArray();
        ASSERT_EQ(read.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The written value goes first: EqualByValue narrows a double to float on its left
            // side only. With the sides swapped, -1e-5 would be compared at full precision with
            // the float read back, and fail.
            if (!EqualByValue(values[i], read[i])) {
                ADD_FAILURE() << "value " << i << " came back as " << *JsonSerializer::JsonEncode(read[i]);
                // Stops at the first mismatch, so one fault doesn't print tens of thousands of
                // failures.
                break;
            }
        }
    }
}
