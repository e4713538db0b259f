/*
 * Checks how records are filled from JSON tables and written back through their key mappings.
 * ParseResponse converts each value to its field's type and leaves the field alone when that
 * cannot be done. GenerateHashTable writes either all mapped keys or only the uploadable ones.
 * Table and Read take JSON text through the real reader, so the mapping meets the number kinds
 * that the reader picks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectMappings.h"
#include "tests/backend/mapping/SampleRecords.h"

using BNServer::JSON;
using BNServer::JsonList;
using BNServer::JsonTable;
using BNServer::JsonValue;

namespace {
// Reports text that is not a JSON object and carries on with an empty table. The table is returned
// by value because the decoded root dies with this function.
JsonTable Table(const std::string& json) {
    const JsonValue value = JSON::JsonDecode(json);
    const JsonTable* table = value.TryGet<JsonTable>();
    EXPECT_NE(table, nullptr) << json;
    return table ? *table : JsonTable{};
}

SampleDocument Read(const std::string& json) {
    SampleDocument record;
    // The true asks for a full read at once; with false, only the document keys are read at first.
    record.ParseResponse(Table(json), true);
    return record;
}
}  // namespace

TEST(RecordMapping, ScalarsCastAsTheFieldNeeds) {
    EXPECT_EQ(Read(R"({"updated_on": 5})").updatedOn, 5);  // 32-bit integer widened
    EXPECT_EQ(Read(R"({"f": 2.5})").f, 2.5f);
    EXPECT_EQ(Read(R"({"f": 3})").f, 3.0f);
    EXPECT_EQ(Read(R"({"f": "1.25"})").f, 1.25f);
    // Floats into integers round half to even.
    EXPECT_EQ(Read(R"({"i": 2.5})").i, 2);
    EXPECT_EQ(Read(R"({"i": 3.5})").i, 4);
    EXPECT_EQ(Read(R"({"i": -2.5})").i, -2);
    EXPECT_EQ(Read(R"({"l": 2.7})").l, 3);
    // Spaces around a number held as text are ignored.
    EXPECT_EQ(Read(R"({"i": " 42 "})").i, 42);
    EXPECT_EQ(Read(R"({"l": 123456789012})").l, 123456789012);
    EXPECT_EQ(Read(R"({"s": 7})").s, "7");
    EXPECT_EQ(Read(R"({"s": 2.5})").s, "2.5");
    EXPECT_EQ(Read(R"({"s": 123456789012})").s, "123456789012");
    EXPECT_TRUE(Read(R"({"b": true})").b);
    EXPECT_EQ(*Read(R"({"t": {"x": 1}})").t.Find("x"), JsonValue(int32_t{1}));
}

TEST(RecordMapping, ValuesThatDoNotConvertLeaveTheField) {
    // 3000000000 reaches the mapping as a 64-bit integer above 2147483647, and 1e30 as a valid
    // float far outside the integer range. Booleans are not converted to or from numbers or text.
    const char* cases[] = {
        R"({"i": "abc"})", R"({"i": 3000000000})",  // out of the 32-bit range
        R"({"i": true})",  R"({"i": [1]})",        R"({"i": {"a": 1}})", R"({"i": null})",
        R"({"i": 1e30})",  R"({"b": 1})",          R"({"b": "true"})",   R"({"s": true})",
        R"({"s": null})",  R"({"t": [1]})",        R"({"f": "x"})",      R"({"f": "nan"})",
    };
    for (const char* json : cases) {
        // Each case gets a fresh record with known values, so a failed conversion that cleared its
        // field, or touched another one, would show.
        SampleDocument record;
        record.i = 9;
        record.b = true;
        record.s = "keep";
        record.f = 1.5f;
        record.t.Set("k", JsonValue(int32_t{1}));
        record.ParseResponse(Table(json), true);
        EXPECT_EQ(record.i, 9) << json;
        EXPECT_TRUE(record.b) << json;
        EXPECT_EQ(record.s, "keep") << json;
        EXPECT_EQ(record.f, 1.5f) << json;
        EXPECT_EQ(record.t.Size(), 1u) << json;
    }
}

TEST(RecordMapping, NestedRecordsArraysAndMaps) {
    // Lists and maps treat bad elements differently. The null in "names" keeps its place, so the
    // list still has three entries, while "bad" and "none" in "counts" are left out and the other
    // keys are still read.
    const SampleDocument record = Read(R"({
        "child": {"name": "c", "secret": 3},
        "children": [{"name": "a"}, {"name": "b", "secret": "4"}],
        "names": ["x", 5, null],
        "flags": [true, false],
        "grid": [[1, 2], [], [3.5]],
        "counts": {"coin": 5, "gem": "7", "bad": "x", "none": null},
        "byName": {"k": {"name": "n"}},
        "deep": {"outer": {"inner": "v", "num": 1}}})");
    ASSERT_TRUE(record.child);
    EXPECT_EQ(record.child->name, "c");
    EXPECT_EQ(record.child->secret, 3);
    EXPECT_TRUE(record.child->IsPopulated());
    ASSERT_TRUE(record.children);
    ASSERT_EQ(record.children->size(), 2u);
    EXPECT_EQ((*record.children)[0]->name, "a");
    EXPECT_EQ((*record.children)[1]->secret, 4);
    EXPECT_EQ(*record.names, (std::vector<std::string>{"x", "5", ""}));  // null keeps the slot's default
    EXPECT_EQ(*record.flags, (std::vector<bool>{true, false}));
    ASSERT_EQ(record.grid->size(), 3u);
    EXPECT_EQ(*(*record.grid)[0], (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE((*record.grid)[1]);  // an empty inner list leaves its slot empty
    // Elements convert by the same rules as single fields: 3.5 is midway between 3 and 4 and goes
    // to the even 4.
    EXPECT_EQ(*(*record.grid)[2], (std::vector<int32_t>{4}));
    EXPECT_EQ(record.counts, (std::map<std::string, int32_t>{{"coin", 5}, {"gem", 7}}));
    EXPECT_EQ(record.byName.at("k")->name, "n");
    EXPECT_EQ(record.deep.at("outer"), (std::map<std::string, std::string>{{"inner", "v"}, {"num", "1"}}));
}

TEST(RecordMapping, AbsentNullAndEmptyValuesKeepFields) {
    SampleDocument record;
    record.ParseResponse(Table(R"({"names": ["a"], "child": {"name": "first"}, "counts": {"a": 1}})"), true);
    const auto child = record.child;
    // Reads into the same record again, so whatever the new table does not replace must still be
    // there from the first read.
    record.ParseResponse(Table(R"({"names": [], "child": null, "counts": {"b": 2}, "s": null})"), true);
    EXPECT_EQ(*record.names, std::vector<std::string>{"a"});  // an empty list leaves the array
    EXPECT_EQ(record.child, child);
    EXPECT_EQ(record.child->name, "first");
    EXPECT_EQ(record.counts, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));  // maps are merged into

    // Clone asks for empty arrays.
    SampleDocument source;
    source.names = std::vector<std::string>{};
    SampleDocument copy;
    copy.names = std::vector<std::string>{"old"};
    // An ordinary read would keep "old" when given an empty list. A clone has to match its source,
    // so here the empty array replaces it.
    copy.Clone(source);
    ASSERT_TRUE(copy.names);
    EXPECT_TRUE(copy.names->empty());
}

TEST(RecordMapping, WritingAllOrOnlyUploadableKeys) {
    SampleDocument record =
        Read(R"({"object_id": "d1", "i": 4, "up": "u", "child": {"name": "c", "secret": 2}})");
    const JsonTable all = record.GenerateHashTable(false);
    // Declaration order, the duplicate "i" once.
    std::vector<std::string> keys;
    for (const auto& [key, value] : all) keys.push_back(key);
    // Compares against the mapping's own key list, so a key added to the record is covered without
    // editing this test.
    EXPECT_EQ(keys, BNServer::ServerObjectMappings::For<SampleDocument>().GetKeys());
    EXPECT_EQ(keys.front(), "object_id");
    EXPECT_EQ(*all.Find("i"), JsonValue(int32_t{4}));
    EXPECT_EQ(record.other, 0);
    EXPECT_TRUE(all.Find("children")->IsNull());  // an array that is none
    EXPECT_EQ(*all.Find("counts"), JsonValue(JsonTable{}));

    // The child holds a secret, which is uploadable in the child's own table below, yet nothing of
    // the child appears here: it is left out as a whole.
    EXPECT_EQ(JSON::JsonEncode(JsonValue(record.GenerateHashTable(true))).value(), R"({"up":"u"})");
    // A record field writes its own uploadable keys; none writes an empty table.
    SampleChild child;
    child.name = "n";
    child.secret = 1;
    EXPECT_EQ(JSON::JsonEncode(JsonValue(child.GenerateHashTable(true))).value(), R"({"secret":1})");
    // Missing values are written in two ways: a record field that is not set gives an empty table,
    // while an array that is not set gives null, as checked above.
    SampleDocument empty;
    EXPECT_EQ(*empty.GenerateHashTable(false).Find("child"), JsonValue(JsonTable{}));
    // A record with no uploadable keys gives an empty table.
    PinnedDocument pinned;
    EXPECT_TRUE(pinned.GenerateHashTable(true).Empty());
}

TEST(RecordMapping, WrittenTablesReadBackToTheSameFields) {
    SampleDocument record = Read(R"({"object_id": "d", "updated_on": 1735480000123, "f": 0.1, "s": "é",
        "child": {"name": "c"}, "children": [{"name": "a"}], "grid": [[1], [2, 3]], "byName": {"k": {"name": "n"}},
        "deep": {"o": {"i": "v"}}, "t": {"any": [1, "x"]}})");
    SampleDocument copy;
    // The table is handed over directly, without passing through text, so this tests the mapping
    // alone and not the writer's number form.
    copy.ParseResponse(record.GenerateHashTable(false), true);
    // Comparing the written tables covers each mapped field, nested ones included, without
    // comparing the records member by member.
    EXPECT_EQ(copy.GenerateHashTable(false), record.GenerateHashTable(false));
    EXPECT_EQ(copy.updatedOn, 1735480000123);
}

TEST(RecordMapping, PartialReadsDocumentKeysAndPopulatesOnFirstUse) {
    SampleDocument record;
    record.ParseResponse(Table(R"({"object_id": "d", "updated_on": 9, "s": "later"})"), false);
    EXPECT_EQ(record.objectID, "d");
    EXPECT_EQ(record.updatedOn, 9);
    EXPECT_EQ(record.s, "");
    EXPECT_FALSE(record.IsPopulated());
    // Asking for a value completes the read that was put off: "s" was still empty above, and
    // "later" is taken from the table given to ParseResponse.
    EXPECT_EQ(*record.GenerateValue("s"), JsonValue("later"));
    EXPECT_TRUE(record.IsPopulated());
    // An unmapped key gives no value, which differs from a mapped field that holds null.
    EXPECT_FALSE(record.GenerateValue("unknown"));
}

TEST(RecordMapping, DocumentsAreNewerByUpdatedOn) {
    SampleDocument older;
    older.updatedOn = 1;
    SampleDocument newer;
    newer.updatedOn = 2;
    SampleChild notADocument;
    PinnedDocument pinned;
    EXPECT_TRUE(newer.IsNewer(&older));
    EXPECT_FALSE(older.IsNewer(&newer));
    // The comparison is strict, so equal times do not count as newer. A null or a record that is
    // not a document loses to any document compared here.
    EXPECT_FALSE(newer.IsNewer(&newer));
    EXPECT_TRUE(newer.IsNewer(nullptr));
    EXPECT_TRUE(newer.IsNewer(&notADocument));
    // Nothing sets a time on pinned in this test, yet a document with updatedOn 2 does not count
    // as newer than it.
    EXPECT_FALSE(newer.IsNewer(&pinned));
}

// GetValue gives an empty container of the requested type both when the key is missing and when
// the value is of another kind, such as the list under "l" requested as a table. Callers therefore
// cannot tell these cases from a value that is really empty.
TEST(RecordMapping, ValueHelpers) {
    const JsonTable table = Table(R"({"t": {"a": 1}, "l": [1], "n": 5})");
    EXPECT_EQ(BNServer::ServerObjectBase::GetValue<JsonTable>("t", table).Size(), 1u);
    EXPECT_TRUE(BNServer::ServerObjectBase::GetValue<JsonTable>("l", table).Empty());
    EXPECT_EQ(BNServer::ServerObjectBase::GetValue<JsonList>("l", table).size(), 1u);
    EXPECT_TRUE(BNServer::ServerObjectBase::GetValue<JsonList>("missing", table).empty());
    EXPECT_TRUE(BNServer::ServerObjectBase::IsNumber(JsonValue::Type::Float));
    // The reader's tests expect numbers as 32-bit, 64-bit or float values; Double is a separate
    // kind that IsNumber does not count.
    EXPECT_FALSE(BNServer::ServerObjectBase::IsNumber(JsonValue::Type::Double));
}
