#pragma once
#include <cstdint>

// The moment the app went away, in whole epoch seconds, kept in the save bucket under
// "while_away_time_stamp". It is written as a 64-bit value; a 32-bit stamp an older build wrote
// still reads back.
class OfflineEarningsStamp {
public:
    static constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";

    static int64_t NowSeconds();
    // The saved stamp, or `defaultValue` when none is saved.
    static int64_t Read(int64_t defaultValue);
    static void Write(int64_t epochSeconds);
    static void WriteNow() { Write(NowSeconds()); }
};
