#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/WallClock.h"

namespace BNCore {

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Epoch time and dates for the service layer, read from the engine's wall clock (which tests pin).
// All times are UTC epoch milliseconds unless named otherwise.
class TimeUtils {
public:
    static constexpr int32_t SECOND = 1000;
    static constexpr int32_t MINUTE = 60000;
    static constexpr int32_t HOUR = 3600000;
    static constexpr int32_t DAY = 86400000;
    static constexpr int64_t MS_IN_DAYS = 86400000;

    static int64_t GetEpochTimeMills();
    // Whole seconds, truncated toward zero.
    static int64_t GetEpochTimeSeconds();
    // Milliseconds to year-month-day 00:00:01 UTC (one second past midnight); 0 when that moment is
    // not after the epoch. Throws engine::Error for a date that does not exist.
    static int64_t GetTimeMills(int year, int month, int day);
    // Whole hours of the local offset from UTC now, truncated toward zero (+5:30 gives 5).
    static int GetUTCOffsetHours();
    static engine::DateTime GetDateTimeFromEpochTime(int64_t eventTime);
    // "7 March 2022" (UTC date; English month names, the platform's only culture).
    static std::string GetDateStringFromEpochTime(int64_t eventTime);
    // "7.03.22": day, two-digit month, two-digit year (UTC date).
    static std::string GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime);
    // Today's UTC day of the week moved by offset days, wrapped into Sunday..Saturday.
    static DayOfWeek GetDayOfTheWeek(int offset);
    // The instant of the date (its offset honoured), in milliseconds.
    static int64_t ConvertDateTimeToEpochTime(const engine::DateTime& date);
    static double MillisecondsToSeconds(int64_t ms);
};

// The build moment in epoch milliseconds (kept for reference; nothing reads it at run time).
struct BuildTime {
    static constexpr int64_t BUILD_TIME = 1661263023412;
};

}  // namespace BNCore
