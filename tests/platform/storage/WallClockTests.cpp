/*
 * Checks the conversion between epoch milliseconds and calendar fields, and the replaceable clock
 * behind local time. The DateTime tests use fixed tables and need no clock. The WallClock tests
 * install a TestClock whose time and offset they set by hand, and the last one compares the system
 * clock with the C library. The installed clock is shared state, so that fixture resets it after
 * each test.
 */
#include <gtest/gtest.h>
#include <time.h>

#include "platform/engine/Error.h"
#include "platform/engine/WallClock.h"

namespace engine {
namespace {

// Each row is checked in both directions. The rows sit on the edges of the calendar: the last
// millisecond before the epoch, leap days in 2024 and 1600, and 1 March in 1900, which had no leap
// day, and in 2000, which had one. Sunday is day 0, so the epoch, a Thursday, gives 4.
TEST(DateTimeTest, ConvertsBetweenEpochAndCivilUtc) {
    const struct {
        int64_t epochMs;
        DateTime utc;
        int dayOfWeek;
        const char* iso;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 0}, 4, "1970-01-01T00:00:00.000Z"},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 0}, 3, "1969-12-31T23:59:59.999Z"},
        {1'709'211'907'123, {2024, 2, 29, 13, 5, 7, 123, 0}, 4, "2024-02-29T13:05:07.123Z"},
        {1'798'549'507'123, {2026, 12, 29, 13, 5, 7, 123, 0}, 2, "2026-12-29T13:05:07.123Z"},
        {951'868'800'000, {2000, 3, 1, 0, 0, 0, 0, 0}, 3, "2000-03-01T00:00:00.000Z"},
        {-2'203'891'200'000, {1900, 3, 1, 0, 0, 0, 0, 0}, 4, "1900-03-01T00:00:00.000Z"},
        {-11'670'912'001'000, {1600, 2, 29, 23, 59, 59, 0, 0}, 2, "1600-02-29T23:59:59.000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        const DateTime utc = DateTime::UtcFromEpochMs(c.epochMs);
        EXPECT_EQ(utc, c.utc);
        EXPECT_EQ(utc.ToEpochMs(), c.epochMs);
        EXPECT_EQ(utc.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(utc.ToIsoString(), c.iso);
    }
    // Every day boundary over a few leap cycles on both sides of the epoch comes back.
    for (int64_t day = -1500; day <= 1500; ++day) {
        // One millisecond past midnight shows whether negative times round down: day -1 gives
        // -86'399'999, which still belongs to 1969-12-31.
        const int64_t ms = day * 86'400'000 + 1;
        ASSERT_EQ(DateTime::UtcFromEpochMs(ms).ToEpochMs(), ms);
    }
}

TEST(DateTimeTest, RefusesFieldsOutOfRange) {
    // One field is wrong in each row. 1900 divides by 100 but not by 400, so it has no 29
    // February, and an offset of 19 hours is too large.
    const DateTime bad[] = {
        {2023, 2, 29, 0, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0, 0},   {2024, 1, 1, 24, 0, 0, 0, 0},
        {2024, 1, 1, 0, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000, 0}, {2024, 1, 1, 0, 0, 0, 0, 19 * 3600},
    };
    for (const DateTime& d : bad) EXPECT_THROW(d.ToEpochMs(), Error) << d.ToIsoString();
    EXPECT_THROW(DateTime::MonthName(0), Error);
    EXPECT_THROW(DateTime::AbbreviatedMonthName(13), Error);
}

TEST(DateTimeTest, MonthNamesAreInvariantEnglish) {
    EXPECT_EQ(DateTime::MonthName(1), "January");
    EXPECT_EQ(DateTime::MonthName(9), "September");
    EXPECT_EQ(DateTime::MonthName(12), "December");
    EXPECT_EQ(DateTime::AbbreviatedMonthName(1), "Jan");
    EXPECT_EQ(DateTime::AbbreviatedMonthName(6), "Jun");
    EXPECT_EQ(DateTime::AbbreviatedMonthName(12), "Dec");
}

class WallClockTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a TestClock does not leak into the next test.
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(WallClockTest, LocalTimeUsesTheInstalledClocksOffset) {
    const auto clock = std::make_shared<TestClock>(0, 3600);
    WallClock::Install(clock);
    // The offset shifts the fields and the weekday but not the instant. 1172 s is 19 min 32 s, so
    // 18:40:00 UTC reads 18:59:32, and the ISO text adds seconds to the offset when they are not
    // zero.
    const struct {
        int32_t offset;
        int64_t epochMs;
        const char* iso;
        int dayOfWeek;
    } cases[] = {
        {3600, 0, "1970-01-01T01:00:00.000+01:00", 4},
        {-5 * 3600 - 1800, 0, "1969-12-31T18:30:00.000-05:30", 3},
        {14 * 3600, 1'798'549'507'123, "2026-12-30T03:05:07.123+14:00", 3},
        {1172, -3'000'000'000'000, "1874-12-07T18:59:32.000+00:19:32", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        clock->SetUtcOffsetSeconds(c.offset);
        const DateTime local = DateTime::LocalFromEpochMs(c.epochMs);
        EXPECT_EQ(local.offsetSeconds, c.offset);
        EXPECT_EQ(local.ToIsoString(), c.iso);
        EXPECT_EQ(local.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(local.ToEpochMs(), c.epochMs);
    }
}

TEST_F(WallClockTest, InstallReturnsThePreviousClockAndResetRestoresTheSystemOne) {
    ASSERT_NE(dynamic_cast<SystemWallClock*>(WallClock::Current().get()), nullptr);
    const auto clock = std::make_shared<TestClock>(1'000, -7200);
    const auto previous = WallClock::Install(clock);
    EXPECT_NE(dynamic_cast<SystemWallClock*>(previous.get()), nullptr);
    // The installed object itself is shared, not a copy, so the changes made through the local
    // pointer below show up in Current().
    EXPECT_EQ(WallClock::Current(), clock);

    clock->Advance(250);
    EXPECT_EQ(WallClock::Current()->NowEpochMs(), 1'250);
    clock->SetNowEpochMs(-5);
    EXPECT_EQ(WallClock::Current()->NowEpochMs(), -5);
    EXPECT_EQ(WallClock::Current()->UtcOffsetSecondsAt(123), -7200);

    // Installing null puts the system clock back and still returns the clock it replaces.
    EXPECT_EQ(WallClock::Install(nullptr), clock);
    EXPECT_NE(dynamic_cast<SystemWallClock*>(WallClock::Current().get()), nullptr);
    WallClock::Install(clock);
    WallClock::Reset();
    EXPECT_NE(dynamic_cast<SystemWallClock*>(WallClock::Current().get()), nullptr);
}

TEST_F(WallClockTest, SystemClockMatchesTheCLibrary) {
    SystemWallClock system;
    timespec before{};
    clock_gettime(CLOCK_REALTIME, &before);
    const int64_t now = system.NowEpochMs();
    // The C library is read first, so the later reading cannot be smaller unless the system time
    // is set back in between.
    EXPECT_GE(now, static_cast<int64_t>(before.tv_sec) * 1000 + before.tv_nsec / 1'000'000);

    // The offset is tm_gmtoff of the local reading of that instant, for any instant.
    for (const int64_t ms : {int64_t{0}, int64_t{-1}, int64_t{1'720'000'000'000}, now}) {
        // Integer division rounds toward zero, so negative times are shifted first to round down:
        // -1 ms gives -1000 / 1000 = -1 s, where -1 / 1000 would give 0.
        const time_t seconds = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
        tm local{};
        localtime_r(&seconds, &local);
        EXPECT_EQ(system.UtcOffsetSecondsAt(ms), local.tm_gmtoff);
    }
}

}  // namespace
}  // namespace engine
