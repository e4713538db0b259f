/*
 * Pins down the JSON form that RecordSerializer gives a reflected struct: member order, number
 * formatting, nesting, and how reading treats partial or bad text. The local structs list their
 * members through Reflect, and Sample() fills a record with values unlike the member defaults, so
 * a member that is dropped on the way shows up. SaveRecord has no equality operator, so the tests
 * mostly compare two records by writing both with ToJson and matching the strings.
 */
#include "platform/engine/RecordSerializer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/engine/EnumNames.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

using engine::RecordSerializer;

namespace {

// Numbered by position, so Auto is written as 2. Reordering the values would change the expected
// text below.
enum class SaveMode { Off, On, Auto };
// Named for authored files; the record form still writes numbers.
std::span<const engine::EnumName<SaveMode>> EnumNames(SaveMode) {
    // Static storage keeps the array alive after the return, since the span only points at it.
    static constexpr engine::EnumName<SaveMode> NAMES[] = {
        {SaveMode::Off, "Off"}, {SaveMode::On, "On"}, {SaveMode::Auto, "Auto"}};
    return NAMES;
}

// Used both as a direct member and as a vector element, so both kinds of nesting run through the
// same type.
struct SaveInner {
    float m_ratio = 0.0f;
    std::string m_tag;
    static void Reflect(engine::TypeInfo<SaveInner>& t) {
        t.Field("m_ratio", &SaveInner::m_ratio).Field("m_tag", &SaveInner::m_tag);
    }
};

// Registration order is deliberately not alphabetical.
struct SaveRecord {
    int m_level = 1;
    float m_ratio = 0.5f;
    std::string m_name = "anon";
    bool m_sound = true;
    engine::Vector3 m_pos;
    engine::Quaternion m_turn;
    SaveMode m_mode = SaveMode::Off;
    SaveInner m_inner;
    std::vector<SaveInner> m_items;
    std::vector<int> m_scores;
    // The order of these calls is the order of the keys in the expected JSON, so a new member also
    // changes that string.
    static void Reflect(engine::TypeInfo<SaveRecord>& t) {
        t.Field("m_level", &SaveRecord::m_level)
            .Field("m_ratio", &SaveRecord::m_ratio)
            .Field("m_name", &SaveRecord::m_name)
            .Field("m_sound", &SaveRecord::m_sound)
            .Field("m_pos", &SaveRecord::m_pos)
            .Field("m_turn", &SaveRecord::m_turn)
            .Field("m_mode", &SaveRecord::m_mode)
            .Field("m_inner", &SaveRecord::m_inner)
            .Field("m_items", &SaveRecord::m_items)
            .Field("m_scores", &SaveRecord::m_scores);
    }
};

SaveRecord Sample() {
    SaveRecord r;
    r.m_level = 3;
    // Has no exact binary value, so it shows whether the writer picks the shortest text that reads
    // back as the same float.
    r.m_ratio = 0.1f;
    r.m_name = "Ann";
    r.m_sound = false;
    r.m_pos = {1.0f, 2.5f, -3.0f};
    r.m_turn = {0.0f, 0.6f, 0.0f, 0.8f};
    r.m_mode = SaveMode::Auto;
    r.m_inner = {0.25f, "in"};
    // One third as a float needs eight digits, 0.33333334, to read back unchanged; 0.75 is exact.
    r.m_items = {{0.75f, "a"}, {1.0f / 3.0f, "b"}};
    r.m_scores = {4, 5};
    return r;
}

// Whole floats keep a decimal point (1.0) while ints do not (3), and the enum appears as a number.
// The raw literals join into one string without whitespace.
TEST(RecordSerializerTest, WritesMembersInRegistrationOrderWithExactNamesAndShortestFloats) {
    EXPECT_EQ(
        RecordSerializer::ToJson(Sample()),
        R"({"m_level":3,"m_ratio":0.1,"m_name":"Ann","m_sound":false,"m_pos":{"x":1.0,"y":2.5,"z":-3.0},)"
        R"("m_turn":{"x":0.0,"y":0.6,"z":0.0,"w":0.8},"m_mode":2,"m_inner":{"m_ratio":0.25,"m_tag":"in"},)"
        R"("m_items":[{"m_ratio":0.75,"m_tag":"a"},{"m_ratio":0.33333334,"m_tag":"b"}],"m_scores":[4,5]})");
}

TEST(RecordSerializerTest, ReadsBackExactlyWhatItWrote) {
    const SaveRecord original = Sample();
    // Starts from the defaults, so a value that matches Sample() can only have come from the text.
    SaveRecord read;
    std::string error;
    ASSERT_TRUE(RecordSerializer::FromJson(RecordSerializer::ToJson(original), read, &error)) << error;
    EXPECT_EQ(RecordSerializer::ToJson(read), RecordSerializer::ToJson(original));
    EXPECT_EQ(read.m_ratio, 0.1f);
    EXPECT_EQ(read.m_items[1].m_ratio, 1.0f / 3.0f);
    EXPECT_EQ(read.m_turn, original.m_turn);
    EXPECT_EQ(read.m_mode, SaveMode::Auto);
}

// Merging works at each depth: m_pos gets y = 7 but keeps x = 1 and z = -3, and m_inner keeps its
// ratio of 0.25. The integer 7 is accepted for a float member.
TEST(RecordSerializerTest, ReadingKeepsMissingMembersAndIgnoresUnknownOnes) {
    SaveRecord record = Sample();
    ASSERT_TRUE(RecordSerializer::FromJson(
        R"({"m_level": 9, "m_removedLongAgo": [1, 2], "m_pos": {"y": 7}, "m_inner": {"m_tag": "new", "m_extra": 1}})",
        record));
    SaveRecord expected = Sample();
    expected.m_level = 9;
    expected.m_pos.y = 7.0f;
    expected.m_inner.m_tag = "new";
    EXPECT_EQ(RecordSerializer::ToJson(record), RecordSerializer::ToJson(expected));
}

TEST(RecordSerializerTest, MalformedTextFailsAndLeavesTheRecordUntouched) {
    const std::string before = RecordSerializer::ToJson(Sample());
    // The cases cover broken syntax, a root that is not an object, and wrong types at several
    // depths. 2.5 is not an integer, 3000000000 exceeds the 32-bit int maximum of 2147483647, and
    // an enum name is refused because this form holds numbers.
    for (const char* text : {
             "",
             "not json",
             R"({"m_level": 3)",
             "[1, 2]",
             "42",
             R"({"m_level": "high"})",
             R"({"m_level": 2.5})",
             R"({"m_level": 3000000000})",
             R"({"m_level": 5, "m_name": 3})",  // a good member before a bad one changes nothing either
             R"({"m_sound": 1})",
             R"({"m_pos": [1, 2, 3]})",
             R"({"m_pos": {"x": "a"}})",
             R"({"m_inner": {"m_ratio": null}})",
             R"({"m_items": [{"m_ratio": 0.5}, {"m_tag": 7}]})",
             R"({"m_scores": {"0": 1}})",
             R"({"m_mode": "Auto"})",
         }) {
        SCOPED_TRACE(text);
        // A fresh record for each text keeps a change made by one case from leaking into the next.
        SaveRecord record = Sample();
        std::string error;
        EXPECT_FALSE(RecordSerializer::FromJson(text, record, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(RecordSerializer::ToJson(record), before);
    }
}

}  // namespace
