/*
 * Checks the preferences store as a typed key-value map kept in one JSON file. Setters change
 * memory and mark the store dirty; Save writes the file through a temporary one and a rename; the
 * constructor and Load read it back. Tests usually open a second store on the same path, since the
 * first would answer from memory. The later ones make a save fail at chosen steps and feed in
 * damaged files, to show that old data is kept and bad data is set aside.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/WallClock.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ReadText;
using test::TempDir;
using test::WriteText;

class PreferencesStoreTest : public ::testing::Test {
protected:
    TempDir m_dir;
    // Built from `m_dir`, so it has to be declared after it.
    std::string m_path = m_dir / "prefs.json";
};

TEST_F(PreferencesStoreTest, EveryTypeSurvivesSaveAndReload) {
    // Covers quotes, backslashes, control characters and multi-byte text, which JSON has to escape
    // or carry through. The explicit length of 12 is needed because a plain literal would end at
    // the embedded zero: 3 letters, the zero, 6 letters and 2 control bytes.
    const std::vector<std::string> strings = {
        "",
        "say \"hi\"",
        "back\\slash",
        "line one\nline two\r\n\ttabbed",
        std::string("nul\0inside\x01\x1f", 12),
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC"};
    const std::vector<int32_t> ints = {0, -1, 42, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // These are values that careless formatting would alter: fractions without an exact binary
    // form, negative zero, and the largest, smallest normal and smallest subnormal floats.
    // 16777217 has no float of its own and is already stored as 16777216.
    const std::vector<float> floats = {0.1f,
                                       1.0f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777217.0f,
                                       123456789.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       -2.5e-8f};
    {
        // The scope ends the first store before the second one opens the file.
        PreferencesStore store(m_path);
        for (size_t i = 0; i < strings.size(); ++i)
            ASSERT_TRUE(store.SetString("s" + std::to_string(i), strings[i]));
        for (size_t i = 0; i < ints.size(); ++i) ASSERT_TRUE(store.SetInt("i" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < floats.size(); ++i)
            ASSERT_TRUE(store.SetFloat("f" + std::to_string(i), floats[i]));
        ASSERT_TRUE(store.SetString("key \"with\"\nodd \xC3\xBC chars", "v"));
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    LogCapture log;
    PreferencesStore again(m_path);
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(again.GetString("s" + std::to_string(i)), strings[i]);
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(again.GetInt("i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(again.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float #" << i << " = " << floats[i];
    }
    EXPECT_EQ(again.GetString("key \"with\"\nodd \xC3\xBC chars"), "v");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();

    // Shortest digits, not the widened double.
    const std::string text = ReadText(m_path);
    // The closing brace in the pattern proves that the digits stop there. Widened to double, 0.1f
    // would print as 0.10000000149 and so on.
    EXPECT_NE(text.find("\"value\": 0.1}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"value\": -0.0}"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.10000000149"), std::string::npos) << text;
}

TEST_F(PreferencesStoreTest, FileHasTheDocumentedShape) {
    PreferencesStore store(m_path);
    store.SetString("name", "Ann");
    store.SetInt("level", 7);
    store.SetFloat("volume", 0.5f);
    ASSERT_TRUE(store.Save());

    // Both sides are compared as parsed JSON, so key order and spacing are free to change. The
    // volume of 0.5 is exact in binary and needs no tolerance.
    const nlohmann::json expected = {{"version", 1},
                                     {"entries",
                                      {{"name", {{"type", "string"}, {"value", "Ann"}}},
                                       {"level", {{"type", "int"}, {"value", 7}}},
                                       {"volume", {{"type", "float"}, {"value", 0.5}}}}}};
    EXPECT_EQ(nlohmann::json::parse(ReadText(m_path)), expected);

    PreferencesStore empty(m_dir / "empty.json");
    // Setting and deleting a key leaves no entries but does leave the store dirty, so Save writes
    // a file with an empty object. An untouched store would write nothing.
    empty.SetInt("x", 1);
    empty.DeleteKey("x");
    ASSERT_TRUE(empty.Save());
    EXPECT_EQ(nlohmann::json::parse(ReadText(m_dir / "empty.json")),
              (nlohmann::json{{"version", 1}, {"entries", nlohmann::json::object()}}));
}

TEST_F(PreferencesStoreTest, SetReplacesTypeAndOtherTypedGetsReturnTheDefault) {
    PreferencesStore store(m_path);
    // A key has one value of one type. Getters for the other types return the caller's default,
    // even from int to float.
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetInt("k", -1), 5);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");

    store.SetString("k", "text");
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "text");
    ASSERT_TRUE(store.Save());

    PreferencesStore again(m_path);
    // The type is stored in the file with the value, so the same rule holds after a reload.
    EXPECT_EQ(again.GetString("k"), "text");
    EXPECT_EQ(again.GetInt("k", -1), -1);
    again.SetFloat("k", 1.5f);
    EXPECT_EQ(again.GetFloat("k"), 1.5f);
    EXPECT_EQ(again.GetString("k", "d"), "d");

    EXPECT_FALSE(again.HasKey("missing"));
    EXPECT_EQ(again.GetInt("missing", 9), 9);
    again.DeleteKey("k");
    EXPECT_FALSE(again.HasKey("k"));
    again.SetInt("a", 1);
    again.SetInt("b", 2);
    again.DeleteAll();
    EXPECT_TRUE(again.Entries().empty());
}

TEST_F(PreferencesStoreTest, RefusesInvalidUtf8AndNonFiniteFloats) {
    PreferencesStore store(m_path);
    store.SetString("s", "old");
    store.SetFloat("f", 1.0f);
    ASSERT_TRUE(store.Save());

    LogCapture log;
    // In order: a byte that UTF-8 never uses, a sequence cut short, an overlong form, a surrogate,
    // a code point above U+10FFFF, and a stray continuation byte after good text.
    const std::string bad[] = {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ok\x80"};
    for (const std::string& text : bad) {
        // The text is tried as a value and as a key, since both end up in the file.
        EXPECT_FALSE(store.SetString("s", text));
        EXPECT_FALSE(store.SetString(text, "value"));
        EXPECT_FALSE(store.SetInt(text, 1));
    }
    for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(store.SetFloat("f", value));
        EXPECT_FALSE(store.SetFloat("new", value));
    }
    // Six texts with three calls make 18 errors, and three floats with two calls make 6 more.
    EXPECT_EQ(log.Count(LogLevel::Error), 24);
    EXPECT_EQ(store.GetString("s"), "old");
    EXPECT_EQ(store.GetFloat("f"), 1.0f);
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_EQ(store.Entries().size(), 2u);
    // The store was clean after the save, and a refused call must not mark it dirty or touch the
    // old values.
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PreferencesStoreTest, MissingFileIsAnEmptyStoreAndSaveCreatesItsFolder) {
    const std::string nested = m_dir / "a/b/prefs.json";
    LogCapture log;
    PreferencesStore store(nested);
    EXPECT_TRUE(store.Entries().empty());
    // A missing file is a normal first start: Load succeeds and logs nothing.
    EXPECT_TRUE(store.Load());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.Save());  // nothing to write
    EXPECT_FALSE(std::filesystem::exists(nested));

    store.SetInt("x", 1);
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferencesStore(nested).GetInt("x"), 1);
    // Both folders that Save had to create are open to the owner only.
    EXPECT_EQ(test::ModeOf(m_dir / "a"), 0700u);
    EXPECT_EQ(test::ModeOf(m_dir / "a/b"), 0700u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
}

// Runs one save per step with that step made to fail. The file must then hold the complete old
// state or the complete new one, never a mix, and the same store must be able to save later.
TEST_F(PreferencesStoreTest, FlushFailureAtAnyStepLeavesOldOrNewAndALaterSaveSucceeds) {
    struct Case {
        FlushStep step;
        bool newOnDisk;  // the rename has happened
    };
    // The rename is the turning point. A failure up to and including it leaves the old file in
    // place; syncing the folder comes after it, so that failure finds the new file already there.
    const Case cases[] = {{FlushStep::OpenTemp, false},
                          {FlushStep::WriteTemp, false},
                          {FlushStep::SyncTemp, false},
                          {FlushStep::Rename, false},
                          {FlushStep::SyncFolder, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FlushStepName(c.step)));
        // A path per step keeps one case's leftovers out of the next.
        const std::string path = m_dir / ("prefs-" + std::to_string(static_cast<int>(c.step)) + ".json");
        PreferencesStore store(path);
        store.SetInt("level", 1);
        store.SetString("name", "old name");
        store.SetFloat("gone", 0.25f);
        ASSERT_TRUE(store.Save());
        const PrefsEntries oldState = store.Entries();

        // The edits cover a changed number, a longer string, a removed key and an added one, so
        // that a half-written state would match neither snapshot.
        store.SetInt("level", 2);
        store.SetString("name", "new name, somewhat longer than before");
        store.DeleteKey("gone");
        store.SetFloat("added", 0.1f);
        const PrefsEntries newState = store.Entries();

        LogCapture log;
        // The hook is asked about a step and answers whether it may succeed. It refuses the one
        // under test and lets the others pass.
        store.SetFaultHook([&](FlushStep step) { return step != c.step; });
        EXPECT_FALSE(store.Save());
        // The store stays dirty even when the new file is already in place, because the save did
        // not complete. That is what makes the later Save write again.
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.All().find(path), std::string::npos) << log.All();

        log.Clear();
        PreferencesStore reader(path);
        // A fresh store sees what a restart would see. A temporary file left by the failed save
        // must not be read as the store.
        EXPECT_EQ(reader.Entries(), c.newOnDisk ? newState : oldState);
        EXPECT_EQ(log.Count(LogLevel::Error), 0)
            << "a left-over temp file was taken for the store: " << log.All();

        // An empty function removes the hook, so the same store can now complete its save.
        store.SetFaultHook({});
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(PreferencesStore(path).Entries(), newState);
        // A successful save also leaves no temporary file from the earlier attempt.
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
}

// Fixes the wall clock, because the name given to a damaged file contains the current time in
// milliseconds and the tests have to predict it.
class CorruptPrefsTest : public PreferencesStoreTest {
protected:
    void SetUp() override {
        m_previousClock = WallClock::Install(std::make_shared<TestClock>(1'700'000'000'123));
    }
    // Puts back the clock that Install returned, since the installed clock is shared by the whole
    // process.
    void TearDown() override { WallClock::Install(m_previousClock); }
    std::shared_ptr<WallClock> m_previousClock;
};

TEST_F(CorruptPrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Reading is strict: broken JSON, a wrong root, a different version, missing or extra fields,
    // unknown types and values of the wrong kind each reject the whole file. The numbers test the
    // limits: 2147483648 and -2147483649 lie one past either end of int32, and 1e39 exceeds the
    // largest float, about 3.4e38.
    const std::string cases[] = {
        R"({"version": 1, "entries": {"a": {"type": "int", "val)",  // torn
        "not json at all",
        "",
        "\xFF\xFE{}",
        R"([1, 2])",
        R"({"version": 2, "entries": {}})",
        R"({"version": "1", "entries": {}})",
        R"({"version": 1})",
        R"({"version": 1, "entries": {}, "extra": 0})",
        R"({"version": 1, "entries": []})",
        R"({"version": 1, "entries": {"a": 5}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": "5"}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 1.5}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 2147483648}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": -2147483649}}})",
        R"({"version": 1, "entries": {"a": {"type": "float", "value": "0.5"}}})",
        R"({"version": 1, "entries": {"a": {"type": "float", "value": 1e39}}})",
        R"({"version": 1, "entries": {"a": {"type": "string", "value": 3}}})",
        R"({"version": 1, "entries": {"a": {"type": "bool", "value": true}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 1, "note": 0}}})",
    };
    const std::string asideName = m_path + ".corrupt-1700000000123";
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteText(m_path, content);
        // A new capture per case lets the count below stand for this load alone.
        LogCapture log;
        PreferencesStore store(m_path);
        EXPECT_TRUE(store.Entries().empty());
        // Starting empty after a bad file is not a change, so the store has nothing to save yet.
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.All().find(m_path), std::string::npos) << log.All();
        EXPECT_FALSE(std::filesystem::exists(m_path));
        ASSERT_TRUE(std::filesystem::exists(asideName));
        // The damaged content is kept byte for byte, so it can still be examined or rescued.
        EXPECT_EQ(ReadText(asideName), content);
        // Removed so that the next case finds the plain name free; otherwise it would get a
        // suffix.
        std::filesystem::remove(asideName);
    }
}

// The clock stands still, so both damaged files ask for the same name. The second gets "-1" added,
// and the log gives the name really used.
TEST_F(CorruptPrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    const std::string asideName = m_path + ".corrupt-1700000000123";
    LogCapture log;
    WriteText(m_path, "first");
    PreferencesStore first(m_path);
    WriteText(m_path, "second");
    PreferencesStore second(m_path);
    EXPECT_EQ(ReadText(asideName), "first");
    EXPECT_EQ(ReadText(asideName + "-1"), "second");
    EXPECT_NE(log.All().find(asideName + "-1"), std::string::npos) << log.All();

    // The empty store saves a good file over the old name.
    second.SetInt("x", 3);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(PreferencesStore(m_path).GetInt("x"), 3);
}

TEST_F(PreferencesStoreTest, LoadDropsUnsavedChanges) {
    PreferencesStore store(m_path);
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("kept", 2);
    store.SetInt("unsaved", 3);
    // Load replaces memory with the file's content: the changed key goes back to 1, the added key
    // disappears, and the store counts as clean again.
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_FALSE(store.IsDirty());
}

}  // namespace
}  // namespace engine
