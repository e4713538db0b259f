/*
 * Checks the static preferences calls, which forward to whichever store is bound and to a store in
 * memory when none is. Binding passes a plain pointer, so each test owns its store and the binding
 * is cleared after it. Warnings are counted to show that working unbound is reported once, not per
 * call.
 */
#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    test::TempDir m_dir;
};

TEST_F(PlayerPrefsTest, CallsReachTheBoundStore) {
    PreferencesStore store(m_dir / "prefs.json");
    PlayerPrefs::Bind(&store);
    EXPECT_EQ(PlayerPrefs::Bound(), &store);

    PlayerPrefs::SetInt("lives", 3);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Ann");
    EXPECT_EQ(store.GetInt("lives"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    // The key holds a string, so the integer getter returns the default and does not try to
    // convert.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    ASSERT_TRUE(PlayerPrefs::Save());
    // A second store on the same path reads the file, so this proves that the save reached the
    // disk.
    EXPECT_EQ(PreferencesStore(m_dir / "prefs.json").GetInt("lives"), 3);

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(PlayerPrefsTest, UnboundCallsUseAMemoryFallbackAndWarnOnce) {
    PlayerPrefs::Bind(nullptr);
    test::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("score", 5), 5);
    PlayerPrefs::SetInt("score", 10);
    PlayerPrefs::SetString("name", "Bo");
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
    // The fallback has no file behind it, so saving reports failure although the values can be
    // read back.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();

    // A bound store does not inherit values it never held.
    PreferencesStore store(m_dir / "prefs.json");
    PlayerPrefs::Bind(&store);
    EXPECT_FALSE(PlayerPrefs::HasKey("score"));
    // Unbinding again starts with an empty fallback, so the earlier score is gone, and it also
    // allows one new warning.
    PlayerPrefs::Bind(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("score"));
    PlayerPrefs::SetInt("again", 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.All();
}

}  // namespace
}  // namespace engine
