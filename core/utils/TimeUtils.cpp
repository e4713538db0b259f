/*
 * Answers time questions through the engine's wall clock and date type, keeping no state of its
 * own. The functions that need the present moment read that clock, directly or through
 * GetEpochTimeMills. The rest only convert their arguments, and both date strings build on
 * GetDateTimeFromEpochTime.
 */
#include "core/utils/TimeUtils.h"

namespace BNCore {

int64_t TimeUtils::GetEpochTimeMills() {
    return engine::WallClock::Current()->NowEpochMs();
}

int64_t TimeUtils::GetEpochTimeSeconds() {
    return GetEpochTimeMills() / SECOND;
}

int64_t TimeUtils::GetTimeMills(int year, int month, int day) {
    engine::DateTime moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.second = 1;
    // 1970-01-01 gives 1000, while an earlier date comes out negative and is returned as 0.
    const int64_t ms = moment.ToEpochMs();
    return ms > 0 ? ms : 0;
}

int TimeUtils::GetUTCOffsetHours() {
    const auto clock = engine::WallClock::Current();
    return clock->UtcOffsetSecondsAt(clock->NowEpochMs()) / 3600;
}

engine::DateTime TimeUtils::GetDateTimeFromEpochTime(int64_t eventTime) {
    return engine::DateTime::UtcFromEpochMs(eventTime);
}

std::string TimeUtils::GetDateStringFromEpochTime(int64_t eventTime) {
    const engine::DateTime date = GetDateTimeFromEpochTime(eventTime);
    return std::to_string(date.day) + " " + std::string(engine::DateTime::MonthName(date.month)) + " " +
           std::to_string(date.year);
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime) {
    const engine::DateTime date = GetDateTimeFromEpochTime(eventTime);
    const auto twoDigits = [](int value) {
        // Taking the remainder twice keeps the digits valid for a negative value: 2022 gives 22
        // and -1 gives 99.
        value = ((value % 100) + 100) % 100;
        return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
    };
    return std::to_string(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year);
}

DayOfWeek TimeUtils::GetDayOfTheWeek(int offset) {
    const int today = engine::DateTime::UtcFromEpochMs(GetEpochTimeMills()).DayOfWeek();
    // Reducing the offset first keeps the sum small for huge offsets, and adding 7 lifts a
    // negative one: Sunday with -1 is (0 - 1 + 7) % 7 = 6, Saturday.
    return static_cast<DayOfWeek>(((today + offset % 7) + 7) % 7);
}

int64_t TimeUtils::ConvertDateTimeToEpochTime(const engine::DateTime& date) {
    return date.ToEpochMs();
}

double TimeUtils::MillisecondsToSeconds(int64_t ms) {
    return ms == 0 ? 0.0 : static_cast<double>(ms) / 1000.0;
}

}  // namespace BNCore
