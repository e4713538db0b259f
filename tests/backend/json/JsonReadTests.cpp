/*
 * Pins down how the JSON reader turns text into typed values and which irregular input it accepts.
 * Most tests compare both the decoded value and the ok flag, which the reader sets on success as
 * well as on failure. A number's type follows from its text, separators are lenient, and strings,
 * words and nesting depth are strict. A failed parse gives null, except for a bare number at the
 * top level.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/json/JSON.h"

using BNServer::JSON;
using BNServer::JsonList;
using BNServer::JsonTable;
using BNServer::JsonValue;

namespace {

// Wraps the number in an object so that it is read as a member, not as a bare top-level value,
// which behaves differently on failure. If the parse or the lookup gives nothing, the null
// returned makes the caller's comparison fail.
JsonValue Member(const std::string& number) {
    bool ok = false;
    const JsonValue root = JSON::JsonDecode("{\"v\": " + number + "}", ok);
    EXPECT_TRUE(ok) << number;
    const JsonTable* table = root.TryGet<JsonTable>();
    return table && table->Find("v") ? *table->Find("v") : JsonValue();
}

JsonValue Decode(const std::string& text, bool& ok) {
    return JSON::JsonDecode(text, ok);
}

}  // namespace

// A point or an exponent makes a float, so 1.0 and 1e3 are floats although they are whole. Other
// numbers are integers whose width depends on the length of the text, counting the sign and
// leading zeros.
TEST(BackendJsonRead, NumbersAreTypedByTheirTextAlone) {
    EXPECT_EQ(Member("1"), JsonValue(int32_t{1}));
    EXPECT_EQ(Member("-5"), JsonValue(int32_t{-5}));
    EXPECT_EQ(Member("1.0"), JsonValue(1.0f));
    EXPECT_EQ(Member("1e3"), JsonValue(1000.0f));
    EXPECT_EQ(Member("1E3"), JsonValue(1000.0f));
    EXPECT_EQ(Member("2.5"), JsonValue(2.5f));
    EXPECT_EQ(Member("2147483647"), JsonValue(int32_t{2147483647}));
    EXPECT_EQ(Member("-2147483647"), JsonValue(int32_t{-2147483647}));
    // 10 and 11 characters: 64-bit unless the magnitude fits in 2147483647.
    EXPECT_EQ(Member("2147483648"), JsonValue(int64_t{2147483648}));
    // This value would fit in 32 bits, but its magnitude, 2147483648, is one above the limit, so
    // it is read as 64-bit.
    EXPECT_EQ(Member("-2147483648"), JsonValue(int64_t{-2147483648}));
    EXPECT_EQ(Member("0000000001"), JsonValue(int32_t{1}));
    // 12 characters or more: always 64-bit, however small.
    EXPECT_EQ(Member("123456789012"), JsonValue(int64_t{123456789012}));
    EXPECT_EQ(Member("000000000001"), JsonValue(int64_t{1}));
    EXPECT_EQ(Member("1735480000123"), JsonValue(int64_t{1735480000123}));
}

TEST(BackendJsonRead, MalformedNumbersFailTheParse) {
    // The 20-digit number exceeds the 64-bit range and 1e99 exceeds what a float can hold (about
    // 3.4e38); the others are not well-formed numbers.
    for (const char* text : {"[1-2]", "[99999999999999999999]", "[-]", "[1e]", "[1e99]", "[--1]"}) {
        bool ok = true;
        const JsonValue value = Decode(text, ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_TRUE(value.IsNull()) << text;
    }
    // A top-level number that fails still gives 0 of its kind.
    bool ok = true;
    EXPECT_EQ(Decode("1-2", ok), JsonValue(int32_t{0}));
    EXPECT_FALSE(ok);
    EXPECT_EQ(Decode("1.5.5", ok), JsonValue(0.0f));
    EXPECT_FALSE(ok);
    // The kind is settled before the conversion fails: the length of this text selects 64-bit,
    // just as the points in 1.5.5 select float, and the zero is given in that kind.
    EXPECT_EQ(Decode("000000000000000000001-", ok), JsonValue(int64_t{0}));
    EXPECT_FALSE(ok);
}

TEST(BackendJsonRead, EscapesAndSurrogatePairs) {
    bool ok = false;
    EXPECT_EQ(Decode(R"("caf\u00e9")", ok), JsonValue("caf\xC3\xA9"));
    EXPECT_TRUE(ok);
    // The two halves combine into one code point: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which
    // takes four bytes in UTF-8.
    EXPECT_EQ(Decode(R"("\ud83d\ude00")", ok), JsonValue("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Decode(R"("a\"b\\c\/d\b\f\n\r\t")", ok), JsonValue("a\"b\\c/d\b\f\n\r\t"));
    EXPECT_TRUE(ok);
    // An unknown escape is dropped with its backslash.
    EXPECT_EQ(Decode(R"("a\qb")", ok), JsonValue("ab"));
    EXPECT_TRUE(ok);
    // Raw UTF-8 passes through unchanged.
    EXPECT_EQ(Decode("\"\xC3\xA9\"", ok), JsonValue("\xC3\xA9"));
    EXPECT_TRUE(ok);
}

TEST(BackendJsonRead, BrokenStringsFailWithoutReadingPastTheEnd) {
    for (const char* text : {
             R"("unterminated)",
             R"("\u00e)",          // fewer than 4 hex digits
             R"("\u00zz")",        // not hexadecimal
             R"("\ud83d")",        // a high half at the very end: the low half would lie past it
             R"("\ud83d\u)",       // truncated low half
             R"("\ud83d\u0041")",  // wrongly paired
             R"("\ude00")",        // a low half alone
             R"("abc\)",
         }) {
        bool ok = true;
        const JsonValue value = Decode(text, ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_TRUE(value.IsNull()) << text;
    }
}

TEST(BackendJsonRead, WordsOnlyWhole) {
    bool ok = true;
    EXPECT_TRUE(Decode("tru", ok).IsNull());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Decode("[nul]", ok).IsNull());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Decode("[true, false, null]", ok),
              JsonValue(JsonList{JsonValue(true), JsonValue(false), JsonValue()}));
    EXPECT_TRUE(ok);
    // Only space, tab, line feed and carriage return are white space.
    EXPECT_TRUE(Decode("\f[1]", ok).IsNull());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Decode(" \t\r\n[1]", ok), JsonValue(JsonList{JsonValue(int32_t{1})}));
}

TEST(BackendJsonRead, LenientSeparatorsDuplicatesAndTrailingText) {
    // Extra, missing, leading and trailing commas all give this same two-element list; an empty
    // place between commas does not become a null.
    const JsonValue oneTwo(JsonList{JsonValue(int32_t{1}), JsonValue(int32_t{2})});
    bool ok = false;
    EXPECT_EQ(Decode("[1,,2]", ok), oneTwo);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Decode("[1 2]", ok), oneTwo);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Decode("[,1,2,]", ok), oneTwo);

    const JsonValue object = Decode(R"({"a": 1 "b": 2,})", ok);
    ASSERT_TRUE(ok);
    // Refers into object, so it is valid only while object lives. The ASSERT above keeps a failed
    // parse from being dereferenced here.
    const JsonTable& members = *object.TryGet<JsonTable>();
    EXPECT_EQ(members.Size(), 2u);
    EXPECT_EQ(*members.Find("b"), JsonValue(int32_t{2}));

    // A later duplicate wins; text after the first value is ignored.
    const JsonValue duplicate = Decode(R"({"a": 1, "a": "x"} trailing {[)", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(duplicate.TryGet<JsonTable>()->Size(), 1u);
    EXPECT_EQ(*duplicate.TryGet<JsonTable>()->Find("a"), JsonValue("x"));

    // An unclosed container fails.
    EXPECT_TRUE(Decode("[1, 2", ok).IsNull());
    EXPECT_FALSE(ok);
    // Commas may be left out, but the colon between a key and its value may not.
    EXPECT_TRUE(Decode(R"({"a" 1})", ok).IsNull());
    EXPECT_FALSE(ok);
}

TEST(BackendJsonRead, NestingIsCappedAtMaxDepth) {
    // Builds balanced brackets, so nested(2) is "[[]]" and depth is the only thing that can make
    // the parse fail.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    bool ok = false;
    JSON::JsonDecode(nested(JSON::MAX_DEPTH), ok);
    EXPECT_TRUE(ok);
    JSON::JsonDecode(nested(JSON::MAX_DEPTH + 1), ok);
    EXPECT_FALSE(ok);
    // Hostile bodies fail cleanly instead of overflowing the stack.
    EXPECT_TRUE(JSON::JsonDecode(std::string(1000000, '['), ok).IsNull());
    EXPECT_FALSE(ok);
    // Objects nest through a different syntax from arrays, so they need their own deep input. The
    // text is never closed and must fail anyway; the point is that the reader returns.
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_TRUE(JSON::JsonDecode(objects, ok).IsNull());
    EXPECT_FALSE(ok);
}

// This overload takes raw bytes and no ok flag. Each byte above 0x7F becomes one question mark, so
// the two-byte character gives two.
TEST(BackendJsonRead, BytesAreReadAsAscii) {
    const std::vector<uint8_t> bytes{'"', 'a', 0xC3, 0xA9, '"'};
    EXPECT_EQ(JSON::JsonDecode(bytes), JsonValue("a??"));
}
