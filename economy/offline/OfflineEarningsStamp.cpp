#include "economy/offline/OfflineEarningsStamp.h"

#include <limits>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/TimeUtils.h"

int64_t OfflineEarningsStamp::NowSeconds() {
    return BNCore::TimeUtils::GetEpochTimeSeconds();
}

int64_t OfflineEarningsStamp::Read(int64_t defaultValue) {
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    BNCore::SaveDataManager* save = core ? core->GetSaveDataManager() : nullptr;
    if (!save || !save->HasValue(WHILE_AWAY_TIME_STAMP)) return defaultValue;
    constexpr int64_t NOT_LONG = std::numeric_limits<int64_t>::min();
    const int64_t stamp = Brenlo::GetLong(WHILE_AWAY_TIME_STAMP, NOT_LONG);
    if (stamp != NOT_LONG) return stamp;
    // Not 64-bit text: the 32-bit number of an older build. Anything else reads as "no stamp", so a
    // damaged value never pays the longest time away.
    constexpr int32_t NOT_INT = std::numeric_limits<int32_t>::min();
    const int32_t old = Brenlo::GetInt(WHILE_AWAY_TIME_STAMP, NOT_INT);
    return old == NOT_INT ? defaultValue : old;
}

void OfflineEarningsStamp::Write(int64_t epochSeconds) {
    Brenlo::SetLong(WHILE_AWAY_TIME_STAMP, epochSeconds);
}
