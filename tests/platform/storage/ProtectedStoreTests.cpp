/*
 * Drives a ProtectedStore through its public calls on a key file in a temporary folder, then
 * checks what is left on disk and in the captured log. The fixture hands each test a path whose
 * parent folders do not exist yet, so the store has to create them. Stores are opened in inner
 * scopes or a second time on the same path, so later reads come from the file rather than from the
 * first object's memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/engine/WallClock.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ModeOf;

constexpr const char* SECRET = "s3cr3t-signing-key-b64==";

class ProtectedStoreTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
    std::string m_folder = m_dir / "data/keys";
    std::string m_path = m_folder + "/player.key";
};

TEST_F(ProtectedStoreTest, FileIsOwnerOnlyInAnOwnerOnlyFolderAndSurvivesReload) {
    const mode_t previousMask = umask(0);  // the modes must not depend on the umask
    {
        ProtectedStore store(m_path);
        EXPECT_FALSE(store.Has("signing"));
        ASSERT_TRUE(store.Set("signing", SECRET));
        ASSERT_TRUE(store.Set("other", "x"));
        ASSERT_TRUE(store.Delete("other"));
        // Deleting a key that was never set counts as success.
        EXPECT_TRUE(store.Delete("never-there"));
    }
    umask(previousMask);
    EXPECT_EQ(ModeOf(m_path), 0600u);
    EXPECT_EQ(ModeOf(m_folder), 0700u);
    EXPECT_EQ(ModeOf(m_dir / "data"), 0700u);

    ProtectedStore again(m_path);
    EXPECT_EQ(again.Get("signing"), std::optional<std::string>(SECRET));
    EXPECT_FALSE(again.Has("other"));
    EXPECT_EQ(again.Get("other"), std::nullopt);
}

TEST_F(ProtectedStoreTest, WiderPermissionsAreTightenedOnLoad) {
    {
        ProtectedStore store(m_path);
        ASSERT_TRUE(store.Set("signing", SECRET));
    }
    chmod(m_path.c_str(), 0644);
    LogCapture log;
    ProtectedStore store(m_path);
    EXPECT_EQ(store.Get("signing"), std::optional<std::string>(SECRET));
    EXPECT_EQ(ModeOf(m_path), 0600u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The warning must name the file, so that it can be found, but not the value in it.
    EXPECT_NE(log.All().find(m_path), std::string::npos);
    EXPECT_EQ(log.All().find(SECRET), std::string::npos);
}

TEST_F(ProtectedStoreTest, ValuesNeverReachTheLog) {
    // The fixed time 42 makes the name of the file moved aside predictable: it ends in
    // ".corrupt-42".
    auto previousClock = WallClock::Install(std::make_shared<TestClock>(42));
    LogCapture log;
    {
        ProtectedStore store(m_path);
        ASSERT_TRUE(store.Set("signing", SECRET));
        // A failed write keeps the old value, in memory and on disk.
        store.SetFaultHook([](FlushStep step) { return step != FlushStep::Rename; });
        EXPECT_FALSE(store.Set("signing", std::string(SECRET) + "-new"));
        EXPECT_FALSE(store.Delete("signing"));
        EXPECT_EQ(store.Get("signing"), std::optional<std::string>(SECRET));
        EXPECT_FALSE(store.Set("bad", std::string(SECRET) + "\xFF"));
        EXPECT_FALSE(store.Has("bad"));
    }
    // The hook belonged to the store that has just gone, so this one reads what the failed calls
    // left on disk.
    EXPECT_EQ(ProtectedStore(m_path).Get("signing"), std::optional<std::string>(SECRET));

    // A torn file holding the secret: moved aside, and the parser's excerpt is not logged.
    test::WriteText(m_path, std::string(R"({"version": 1, "entries": {"signing": ")") + SECRET);
    ProtectedStore torn(m_path);
    EXPECT_FALSE(torn.Has("signing"));
    EXPECT_TRUE(std::filesystem::exists(m_path + ".corrupt-42"));
    EXPECT_EQ(ModeOf(m_path + ".corrupt-42"), 0600u);

    WallClock::Install(previousClock);
    // Four failures were provoked: the refused Set, the refused Delete, the bad value and the torn
    // file.
    EXPECT_GE(log.Count(LogLevel::Error), 4);
    EXPECT_NE(log.All().find("signing"), std::string::npos) << log.All();
    // Searching for the first characters alone also catches a value that was logged cut short.
    EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
}

}  // namespace
}  // namespace engine
