/*
 * Checks where the game keeps its saves and cache, and how those folders come to exist. The paths
 * follow environment variables unless an override is set, so tests change the environment through
 * a scoped helper that puts the old values back. The override outlives a single test and is
 * cleared after each one. Folder creation runs for real inside a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/Error.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace engine {
namespace {

// Sets or clears an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name) {
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An unset variable is unset again rather than left empty. Nested objects for one name restore
    // correctly because they are destroyed in reverse order.
    ~EnvVar() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, at a moment of its own.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

class DataPathsTest : public ::testing::Test {
protected:
    void TearDown() override { DataPaths::ResetOverride(); }
    test::TempDir m_dir;
};

TEST_F(DataPathsTest, FollowsXdgThenHome) {
    EnvVar home("HOME", "/home/ann");
    {
        // The trailing slash must not lead to a double slash in the result.
        EnvVar data("XDG_DATA_HOME", "/xdg/data/");
        EnvVar cache("XDG_CACHE_HOME", "/xdg/cache");
        EXPECT_EQ(DataPaths::PersistentDataPath(), "/xdg/data/rotharvester");
        EXPECT_EQ(DataPaths::TemporaryCachePath(), "/xdg/cache/rotharvester");
    }
    {
        EnvVar data("XDG_DATA_HOME", nullptr);
        // A relative path here is passed over and the HOME default is used instead.
        EnvVar cache("XDG_CACHE_HOME", "relative/is/ignored");
        EXPECT_EQ(DataPaths::PersistentDataPath(), "/home/ann/.local/share/rotharvester");
        EXPECT_EQ(DataPaths::TemporaryCachePath(), "/home/ann/.cache/rotharvester");
    }
}

TEST_F(DataPathsTest, OverrideMovesBothFoldersUntilReset) {
    EnvVar data("XDG_DATA_HOME", "/xdg/data");
    // Under an override the cache becomes a subfolder of the data folder, no longer a separate
    // tree.
    DataPaths::SetOverride(m_dir.Path() + "/saves/");
    EXPECT_EQ(DataPaths::PersistentDataPath(), m_dir / "saves");
    EXPECT_EQ(DataPaths::TemporaryCachePath(), m_dir / "saves/cache");

    DataPaths::SetOverride("relative-dir");
    EXPECT_EQ(DataPaths::PersistentDataPath(), DataPaths::WorkingPath() + "/relative-dir");
    EXPECT_THROW(DataPaths::SetOverride(""), Error);

    DataPaths::ResetOverride();
    EXPECT_EQ(DataPaths::PersistentDataPath(), "/xdg/data/rotharvester");
}

TEST_F(DataPathsTest, EnsureExistsCreatesOwnerOnlyFolders) {
    // Three missing levels are created in one call, and the parents get the owner-only mode as
    // well as the last folder.
    const std::string nested = m_dir / "x/y/z";
    ASSERT_TRUE(DataPaths::EnsureExists(nested));
    EXPECT_TRUE(Files::DirectoryExists(nested));
    EXPECT_EQ(test::ModeOf(m_dir / "x"), 0700u);
    EXPECT_EQ(test::ModeOf(nested), 0700u);
    EXPECT_TRUE(DataPaths::EnsureExists(nested));

    // A plain file stands where a folder is wanted, once as the target and once as a parent. Both
    // calls fail with one logged error each and without an exception.
    test::WriteText(m_dir / "file", "x");
    test::LogCapture log;
    EXPECT_FALSE(DataPaths::EnsureExists(m_dir / "file"));
    EXPECT_FALSE(DataPaths::EnsureExists(m_dir / "file/sub"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
