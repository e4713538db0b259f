/*
 * Checks the file helpers against a real temporary folder: text and byte round trips, results for
 * paths that cannot be used, and time stamps. Failure shows as false or an empty optional, with
 * the log telling an ordinary absence from a real error. The tests therefore count log entries as
 * well as results.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/storage/Files.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
};

TEST_F(FilesTest, WritesAndReadsTextAndBytes) {
    const std::string text = m_dir / "note.txt";
    ASSERT_TRUE(Files::WriteAllText(text, "h\xC3\xA9llo\nworld"));
    EXPECT_TRUE(Files::Exists(text));
    EXPECT_EQ(test::ReadText(text), "h\xC3\xA9llo\nworld");  // no byte order mark
    EXPECT_EQ(Files::ReadAllText(text), std::optional<std::string>("h\xC3\xA9llo\nworld"));

    // Replacing keeps the file's permissions.
    chmod(text.c_str(), 0640);
    // The first three bytes are a UTF-8 byte order mark, which reading strips from the text. A
    // write that swapped in a new file would pass the content check yet lose the mode, hence the
    // check that follows.
    ASSERT_TRUE(Files::WriteAllText(text, "\xEF\xBB\xBFwith mark"));
    EXPECT_EQ(test::ModeOf(text), 0640u);
    EXPECT_EQ(Files::ReadAllText(text), std::optional<std::string>("with mark"));

    // Zeros and a newline in the data show that the length does not depend on a terminator and
    // that line ends are not translated.
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0x80, '\n', 0};
    ASSERT_TRUE(Files::WriteAllBytes(m_dir / "blob", bytes));
    EXPECT_EQ(Files::ReadAllBytes(m_dir / "blob"), bytes);
}

TEST_F(FilesTest, MissingAndFailingPathsGiveNoValueAndNoException) {
    test::LogCapture log;
    const std::string missing = m_dir / "missing";
    EXPECT_FALSE(Files::Exists(missing));
    EXPECT_EQ(Files::ReadAllText(missing), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(missing), std::nullopt);
    EXPECT_EQ(Files::LastWriteTimeUtcMs(missing), std::nullopt);
    // Deleting what is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(Files::Delete(missing));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();

    EXPECT_FALSE(Files::WriteAllText(m_dir / "no/such/folder/file", "x"));
    // Exists answers false for a folder and takes it as no error. The three errors counted below
    // belong to the failed write, the failed delete and the failed read.
    EXPECT_FALSE(Files::Exists(m_dir.Path()));
    EXPECT_FALSE(Files::Delete(m_dir.Path()));
    EXPECT_EQ(Files::ReadAllText(m_dir.Path()), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.All();

    ASSERT_TRUE(Files::CreateDirectories(m_dir / "no/such/folder"));
    ASSERT_TRUE(Files::WriteAllText(m_dir / "no/such/folder/file", "x"));
    EXPECT_TRUE(Files::Delete(m_dir / "no/such/folder/file"));
    EXPECT_FALSE(Files::Exists(m_dir / "no/such/folder/file"));
}

TEST_F(FilesTest, LastWriteTimeIsUtcEpochMilliseconds) {
    const std::string path = m_dir / "stamped";
    ASSERT_TRUE(Files::WriteAllText(path, "x"));
    // Nanoseconds are cut to whole milliseconds: 123'456'789 gives 123. Before the epoch the parts
    // still add up: -1 s plus 999 ms is -1 ms.
    const struct {
        int64_t seconds;
        long nanoseconds;
        int64_t expectedMs;
    } cases[] = {{1'798'549'507, 123'456'789, 1'798'549'507'123}, {0, 0, 0}, {-1, 999'000'000, -1}};
    for (const auto& c : cases) {
        // utimensat takes the access time first and the modification time second. Both get the
        // same value.
        const timespec times[2] = {{c.seconds, c.nanoseconds}, {c.seconds, c.nanoseconds}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        EXPECT_EQ(Files::LastWriteTimeUtcMs(path), std::optional<int64_t>(c.expectedMs));
    }
}

}  // namespace
}  // namespace engine
