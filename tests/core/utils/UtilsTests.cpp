/*
 * Checks the core helpers for time, hashing, version comparison, string conversion and text files
 * against fixed expected values. The time tests install a test clock through the fixture, so the
 * current time and the UTC offset come from the test and not from the machine. Timestamps they
 * compare with are built by a fixture helper that goes through engine::DateTime directly. Hashing,
 * version and case conversion need no test world, while the file test writes below the fixture's
 * data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/Encryption.h"
#include "core/utils/FileUtils.h"
#include "core/utils/StringUtils.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/Error.h"
#include "platform/engine/WallClock.h"
#include "tests/support/TestWorld.h"

using BNCore::DayOfWeek;
using BNCore::TimeUtils;

class UtilsTest : public TestWorld {
protected:
    // The returned pointer is the installed clock itself, so a test that keeps it can change the
    // time or the offset midway without installing another one.
    std::shared_ptr<engine::TestClock> PinClock(int64_t nowMs, int32_t offsetSeconds = 0) {
        auto clock = std::make_shared<engine::TestClock>(nowMs, offsetSeconds);
        engine::WallClock::Install(clock);
        return clock;
    }
    // Only the date and the hour are set; the smaller fields keep the defaults of
    // engine::DateTime.
    static int64_t At(int year, int month, int day, int hour = 0) {
        engine::DateTime date;
        date.year = year;
        date.month = month;
        date.day = day;
        date.hour = hour;
        return date.ToEpochMs();
    }
};

TEST_F(UtilsTest, EpochClockArithmetic) {
    // The extra 1999 ms tell truncation from rounding: rounding to seconds would give 1700000002.
    PinClock(int64_t{1700000000} * 1000 + 1999);
    EXPECT_EQ(TimeUtils::GetEpochTimeMills(), int64_t{1700000001999});
    EXPECT_EQ(TimeUtils::GetEpochTimeSeconds(), 1700000001);  // 1.999 s truncated

    EXPECT_EQ(TimeUtils::GetTimeMills(1970, 1, 1), 1000);  // one second past midnight
    EXPECT_EQ(TimeUtils::GetTimeMills(2022, 3, 7), At(2022, 3, 7) + 1000);
    // A day before the epoch would come out as -86400000 + 1000 = -86399000 ms; the expected
    // result is 0, not a negative time.
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    // 30 February is refused with an error and not carried over into March.
    EXPECT_THROW(TimeUtils::GetTimeMills(2022, 2, 30), engine::Error);

    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(0), 0.0);
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(1500), 1.5);
    const engine::DateTime date = TimeUtils::GetDateTimeFromEpochTime(At(2022, 3, 7, 13));
    EXPECT_EQ(date.hour, 13);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(date), At(2022, 3, 7, 13));
}

TEST_F(UtilsTest, OffsetsDatesAndWeekdays) {
    // Noon leaves room for both offsets used here: local time is 17:30 and later 08:30, so the
    // weekday is Sunday with or without the offset.
    const auto clock = PinClock(At(2022, 3, 6, 12), 5 * 3600 + 1800);  // a Sunday, at +5:30
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), 5);
    clock->SetUtcOffsetSeconds(-(3 * 3600 + 1800));
    // The fraction is dropped toward zero, so -3.5 hours gives -3 where rounding down would give
    // -4.
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), -3);

    // The argument counts days from today and wraps around the week in both directions: from
    // Sunday, -1 is Saturday and 7 is Sunday again.
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(0), DayOfWeek::Sunday);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-1), DayOfWeek::Saturday);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(7), DayOfWeek::Sunday);
    clock->SetNowEpochMs(At(2022, 3, 5, 12));  // a Saturday
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(1), DayOfWeek::Sunday);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-7), DayOfWeek::Saturday);

    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(At(2022, 3, 7, 23)), "7 March 2022");
    // The day is not padded, but the month and the two-digit year are, so 2005 ends in "05".
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(At(2022, 3, 7)), "7.03.22");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(At(2005, 11, 30)), "30.11.05");
}

TEST(DigestTest, Md5AndHmacOverAsciiBytes) {
    EXPECT_EQ(BNCore::Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(BNCore::Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    // The key comes first. The expected text is the Base64 form of a 32-byte HMAC-SHA-256 digest,
    // 44 characters with one padding sign, while the MD5 results are 32 upper-case hex digits.
    EXPECT_EQ(BNCore::Crypto::GetHMAC("Jefe", "what do ya want for nothing?"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    // Characters outside ASCII become "?" (one per UTF-16 code unit).
    EXPECT_EQ(BNCore::Encryption::CalculateMD5Hash("caf\xC3\xA9"),
              BNCore::Encryption::CalculateMD5Hash("caf?"));
    // The emoji needs a surrogate pair in UTF-16 and so turns into two question marks, the
    // accented letter into one.
    EXPECT_EQ(BNCore::Crypto::GetHMAC("k\xC3\xA9", "\xF0\x9F\x98\x80"), BNCore::Crypto::GetHMAC("k?", "??"));
    // Five question marks follow the "a": one for each of the two accented or currency characters,
    // two for the emoji and one for the stray byte 0xFF, which is not valid UTF-8.
    EXPECT_EQ(BNCore::StringUtils::ToAsciiBytes("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF"),
              "a????"
              "?");
}

TEST(ApplicationVersionTest, DepthsAndOrder) {
    using BNCore::Application;
    EXPECT_EQ(Application::GetApplicationVersion(), "1.0.1.880");
    // The depth is the number of dotted parts. Anything below 1 still gives one part, and a depth
    // beyond the four real parts is filled up with zeros.
    const std::pair<int, const char*> depths[] = {{-1, "1"},  {0, "1"},         {1, "1"},
                                                  {2, "1.0"}, {4, "1.0.1.880"}, {6, "1.0.1.880.0.0"}};
    for (const auto& [depth, text] : depths)
        EXPECT_EQ(Application::GetApplicationVersion(depth), text) << depth;

    // Parts are compared as numbers, 9 before 10; a plain text comparison would put "1.0.10"
    // first.
    EXPECT_TRUE(Application::PrecedesVersion("1.0.9", "1.0.10"));
    EXPECT_FALSE(Application::PrecedesVersion("1.2", "1.1"));
    EXPECT_FALSE(Application::PrecedesVersion("1.0.1.880", "1.0.1.880"));
    EXPECT_FALSE(Application::PrecedesVersion("1.0.1.880", "1.0"));  // only versionToCompare's parts count
    EXPECT_THROW(Application::PrecedesVersion("1.x", "1.2"), engine::Error);
    // The second version sets how many parts are read, so a first version with fewer parts is an
    // error and is not padded with zeros.
    EXPECT_THROW(Application::PrecedesVersion("1", "1.2"), engine::Error);
}

// An underscore goes between a lower-case letter and the capital after it. Runs of capitals are
// not split, so "HTTPRequestId" breaks only before "Id". A space becomes one underscore, with no
// second one for the capital that follows it.
TEST(StringUtilsTest, ConstCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"myValueName", "MY_VALUE_NAME"},
        {"ABCValue", "ABCVALUE"},
        {"my Value", "MY_VALUE"},
        {"HTTPRequestId", "HTTPREQUEST_ID"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(BNCore::StringUtils::ConvertToConstCase(in), out) << in;
}

TEST_F(UtilsTest, TextFiles) {
    using BNCore::FileUtils;
    const std::string dir = DataDir() + "/files/nested";
    FileUtils::CreateWriteTextFile(dir, "notes.txt", "first");
    FileUtils::CreateWriteTextFile(dir, "notes.txt", "Zo\xC3\xAB");  // replaces the older file
    // The magnitude is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would change the last digit.
    FileUtils::CreateWriteTextFile(dir, "count", int64_t{-9007199254740993});

    EXPECT_EQ(FileUtils::ReadTextFile(dir + "/notes.txt"), "Zo\xC3\xAB");
    EXPECT_EQ(FileUtils::ReadTextFile(dir + "/notes"), "Zo\xC3\xAB");  // ".txt" is tried second
    EXPECT_EQ(FileUtils::ReadTextFile(dir + "/count"), "-9007199254740993");
    EXPECT_FALSE(FileUtils::ReadTextFile(dir + "/missing"));
    // Read as raw bytes, because ReadTextFile itself could hide a byte order mark.
    std::ifstream raw(dir + "/notes.txt", std::ios::binary);
    EXPECT_EQ(raw.get(), 'Z');  // no byte order mark

    // A folder where the file should go: logged and passed on.
    std::filesystem::create_directories(dir + "/taken");
    EXPECT_THROW(FileUtils::CreateWriteTextFile(dir, "taken", "x"), engine::Error);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "FileUtils"));
}
