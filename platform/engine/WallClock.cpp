/*
 * Supplies the current time through a replaceable, mutex-guarded clock and converts between epoch
 * milliseconds and calendar fields. A reading goes from milliseconds plus offset to a day number
 * and a time of day, and CivilFromDays turns the day number into a date. ToEpochMs checks the
 * fields and runs the same path backwards through DaysFromCivil. The day and era splits use
 * FloorDiv, so instants before 1970 follow the same rules as later ones.
 */
#include "platform/engine/WallClock.h"

#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/engine/Error.h"

namespace engine {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_DAY = 86'400'000;

std::mutex s_clockMutex;
std::shared_ptr<WallClock> s_clock;  // empty = system clock, created on first use

// Built on first use and shared from then on, so each fallback to the system clock yields the same
// instance.
std::shared_ptr<WallClock> SystemClock() {
    static const std::shared_ptr<WallClock> s_system = std::make_shared<SystemWallClock>();
    return s_system;
}

// Rounds towards negative infinity, where C++ division rounds towards zero: -1 / 1000 gives 0 with
// a remainder and differing signs, so the result is lowered to -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void CheckMonth(int month) {
    if (month < 1 || month > 12) throw Error("DateTime: month " + std::to_string(month) + " is not 1-12");
}

void CheckOffset(int32_t offsetSeconds) {
    if (offsetSeconds < -DateTime::MAX_OFFSET_SECONDS || offsetSeconds > DateTime::MAX_OFFSET_SECONDS)
        throw Error("DateTime: UTC offset " + std::to_string(offsetSeconds) + " s is beyond +-18 h");
}

}  // namespace

// --- WallClock ---

std::shared_ptr<WallClock> WallClock::Current() {
    std::lock_guard lock(s_clockMutex);
    return s_clock ? s_clock : SystemClock();
}

std::shared_ptr<WallClock> WallClock::Install(std::shared_ptr<WallClock> clock) {
    std::lock_guard lock(s_clockMutex);
    // Never null, so a caller can hand it back to Install to restore the earlier clock. Holding it
    // here also keeps the replaced clock from being destroyed under the lock.
    std::shared_ptr<WallClock> previous = s_clock ? s_clock : SystemClock();
    s_clock = clock ? std::move(clock) : SystemClock();
    return previous;
}

void WallClock::Reset() {
    Install(nullptr);
}

int64_t SystemWallClock::NowEpochMs() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * MS_PER_SECOND + ts.tv_nsec / 1'000'000;
}

int32_t SystemWallClock::UtcOffsetSecondsAt(int64_t epochMs) const {
    // Flooring puts -1 ms in second -1 rather than second 0. If localtime_r cannot convert the
    // second, the offset falls back to 0.
    const time_t seconds = static_cast<time_t>(FloorDiv(epochMs, MS_PER_SECOND));
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

// --- DateTime ---

bool DateTime::IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int64_t year, int month) {
    CheckMonth(month);
    static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[static_cast<size_t>(month - 1)];
}

// Eras of 400 years (146097 days) starting on March 1st, so the leap day is the last day of a
// year and the month lengths from March on follow (153 * m + 2) / 5.
int64_t DateTime::DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as months 10 and 11 of the year that began the previous March.
    // For 1970-01-01 that gives y 1969, era 4, yearOfEra 369 and dayOfYear 306, so dayOfEra is
    // 135080.
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;                                                 // [0, 399]
    const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;                        // [0, 11]
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;                      // [0, 365]
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
    // 719468 is the distance from 0000-03-01 to 1970-01-01: 4 * 146097 + 135080 = 719468, so
    // 1970-01-01 returns 0.
    return era * 146097 + dayOfEra - 719468;
}

void DateTime::CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;  // [0, 146096]
    // The corrections take out the leap days so that a plain division by 365 works. On the last
    // day of an era, 146096 - 100 + 4 - 1 = 145999 gives year 399; without the final term it would
    // be 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;             // [0, 399]
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    // Inverse of the month-length formula: day 305 gives month 9 (December 31) and day 306 gives
    // month 10 (January 1).
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                  // [0, 11]
    day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

DateTime DateTime::UtcFromEpochMs(int64_t epochMs) {
    return FromEpochMs(epochMs, 0);
}

DateTime DateTime::LocalFromEpochMs(int64_t epochMs) {
    // The offset belongs to the converted instant, not to the present, so a summer date read in
    // winter keeps its summer offset. An installed clock that reports more than 18 hours makes
    // this throw.
    return FromEpochMs(epochMs, WallClock::Current()->UtcOffsetSecondsAt(epochMs));
}

DateTime DateTime::FromEpochMs(int64_t epochMs, int32_t offsetSeconds) {
    CheckOffset(offsetSeconds);
    int64_t localMs = 0;
    if (__builtin_add_overflow(epochMs, static_cast<int64_t>(offsetSeconds) * MS_PER_SECOND, &localMs))
        throw Error("DateTime: epoch " + std::to_string(epochMs) + " ms is out of range");
    const int64_t days = FloorDiv(localMs, MS_PER_DAY);
    // Lies in [0, 86399999] even for negative input: -1 ms at offset 0 is day -1 with 86399999 ms,
    // which reads 1969-12-31T23:59:59.999.
    const int64_t msOfDay = localMs - days * MS_PER_DAY;
    DateTime result;
    int64_t year = 0;
    CivilFromDays(days, year, result.month, result.day);
    // 64-bit milliseconds reach about 292 million years either side of 1970, so the year fits 32
    // bits.
    result.year = static_cast<int32_t>(year);
    result.hour = static_cast<int32_t>(msOfDay / 3'600'000);
    result.minute = static_cast<int32_t>(msOfDay / 60'000 % 60);
    result.second = static_cast<int32_t>(msOfDay / 1000 % 60);
    result.millisecond = static_cast<int32_t>(msOfDay % 1000);
    result.offsetSeconds = offsetSeconds;
    return result;
}

int64_t DateTime::ToEpochMs() const {
    CheckMonth(month);
    CheckOffset(offsetSeconds);
    if (day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw Error("DateTime: field out of range in " + ToIsoString());
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t msOfDay =
        ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * MS_PER_SECOND + millisecond;
    int64_t result = 0;
    // A 32-bit year can lie far beyond what 64-bit milliseconds hold, hence the checked
    // arithmetic. The offset is subtracted because the fields are local: 01:00 at +3600 s on
    // 1970-01-01 is instant 0.
    if (__builtin_mul_overflow(days, MS_PER_DAY, &result) ||
        __builtin_add_overflow(result, msOfDay, &result) ||
        __builtin_sub_overflow(result, static_cast<int64_t>(offsetSeconds) * MS_PER_SECOND, &result))
        throw Error("DateTime: " + ToIsoString() + " is beyond the epoch millisecond range");
    return result;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday (4).
    const int64_t days = DaysFromCivil(year, month, day);
    // A floored remainder stays in 0-6 before 1970 too: day -5 gives -1 + 7 = 6, a Saturday.
    return static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);
}

std::string DateTime::ToIsoString() const {
    // Large enough for seven 32-bit values of up to 11 characters plus separators, since ToEpochMs
    // also prints out-of-range fields in its errors.
    char text[96];
    // Years outside 0-9999 carry a sign: -5 prints as -0005 and 12026 as +12026.
    const char* yearFormat = (year >= 0 && year <= 9999) ? "%04d" : "%+05d";
    int length = std::snprintf(text, sizeof text, yearFormat, year);
    length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                            "-%02d-%02dT%02d:%02d:%02d.%03d", month, day, hour, minute, second, millisecond);
    std::string result(text, static_cast<size_t>(length));
    if (offsetSeconds == 0) return result + "Z";
    const int32_t magnitude = std::abs(offsetSeconds);
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    result += text;
    if (magnitude % 60 != 0) {
        std::snprintf(text, sizeof text, ":%02d", magnitude % 60);
        result += text;
    }
    return result;
}

std::string_view DateTime::MonthName(int month) {
    CheckMonth(month);
    return MONTH_NAMES[static_cast<size_t>(month - 1)];
}

std::string_view DateTime::AbbreviatedMonthName(int month) {
    CheckMonth(month);
    return MONTH_ABBREVIATIONS[static_cast<size_t>(month - 1)];
}

}  // namespace engine
