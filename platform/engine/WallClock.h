#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The calendar clock: UTC epoch milliseconds and the local UTC offset at an instant. It is a
// replaceable service so tests can pin "now" and the time zone; game and engine code read it through
// WallClock::Current() and never call the system clock directly.
class WallClock {
public:
    virtual ~WallClock() = default;

    // Milliseconds since 1970-01-01T00:00:00Z.
    virtual int64_t NowEpochMs() const = 0;
    // Seconds east of UTC of the local time zone at the given instant (daylight saving included).
    virtual int32_t UtcOffsetSecondsAt(int64_t epochMs) const = 0;

    // The installed clock (the system clock until something else is installed). Thread-safe; the
    // returned pointer stays valid even if another clock is installed meanwhile.
    static std::shared_ptr<WallClock> Current();
    // Installs a clock and returns the previous one; nullptr installs the system clock.
    static std::shared_ptr<WallClock> Install(std::shared_ptr<WallClock> clock);
    // Back to the system clock.
    static void Reset();
};

// clock_gettime(CLOCK_REALTIME) and localtime_r / tm_gmtoff.
class SystemWallClock final : public WallClock {
public:
    int64_t NowEpochMs() const override;
    int32_t UtcOffsetSecondsAt(int64_t epochMs) const override;
};

// A clock that only moves when told; one fixed UTC offset for every instant.
class TestClock final : public WallClock {
public:
    explicit TestClock(int64_t nowEpochMs = 0, int32_t utcOffsetSeconds = 0)
        : m_now(nowEpochMs), m_offset(utcOffsetSeconds) {}

    int64_t NowEpochMs() const override { return m_now.load(); }
    int32_t UtcOffsetSecondsAt(int64_t) const override { return m_offset.load(); }

    void SetNowEpochMs(int64_t epochMs) { m_now = epochMs; }
    void SetUtcOffsetSeconds(int32_t seconds) { m_offset = seconds; }
    void Advance(int64_t ms) { m_now += ms; }

private:
    std::atomic<int64_t> m_now;
    std::atomic<int32_t> m_offset;
};

// A proleptic Gregorian date and time of day at a UTC offset. The fields are the local reading at
// offsetSeconds (0 for UTC); the instant is ToEpochMs().
struct DateTime {
    int32_t year = 1970;
    int32_t month = 1;  // 1-12
    int32_t day = 1;    // 1-31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    int32_t offsetSeconds = 0;  // east of UTC, within +-18 h

    static constexpr int32_t MAX_OFFSET_SECONDS = 18 * 3600;

    static DateTime UtcFromEpochMs(int64_t epochMs);
    // The local reading, with the offset of WallClock::Current() at that instant.
    static DateTime LocalFromEpochMs(int64_t epochMs);
    // Throws engine::Error when offsetSeconds is beyond +-18 h.
    static DateTime FromEpochMs(int64_t epochMs, int32_t offsetSeconds);

    // The instant, honouring offsetSeconds. Throws engine::Error when a field is out of range
    // (month 13, February 30, hour 24, ...).
    int64_t ToEpochMs() const;
    // 0 = Sunday ... 6 = Saturday, of the local date.
    int DayOfWeek() const;
    // "2026-12-29T13:05:07.123Z" for offset 0, "2026-12-29T14:05:07.123+01:00" otherwise (an
    // offset with a seconds part, as some historical zones have, gets a third ":SS" group).
    std::string ToIsoString() const;

    static bool IsLeapYear(int64_t year);
    static int DaysInMonth(int64_t year, int month);
    // Days since 1970-01-01 of a civil date, and back; exact for any date, negative epochs included.
    static int64_t DaysFromCivil(int64_t year, int month, int day);
    static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

    // Invariant English names; month 1-12, throws engine::Error otherwise.
    static std::string_view MonthName(int month);
    static std::string_view AbbreviatedMonthName(int month);

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
