/*
 * Registers the gameplay keys and moves two old progress values, level and stage, to the keys of
 * BucketGameCore. The transfer copies values through the save manager, saves the target bucket,
 * and only then deletes the plain preferences entries; RemoveAnyOldKeys drops the old keys through
 * the save manager. Transfer has to run before removal, because removal deletes the very keys that
 * transfer reads.
 */
#include "core/save/BucketGameplaySubmodule.h"

#include <vector>

#include "core/save/BucketGameCore.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNCore {

namespace {
struct LegacyMove {
    const char* from;
    const char* to;
};
// The targets must all belong to one bucket: the transfer looks up the bucket of the first entry
// and saves only that one.
constexpr LegacyMove LEGACY_MOVES[] = {
    {BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX},
    {BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX},
};
// Marks an absent old value; 0 is a real index, so a saved 0 is still moved.
constexpr int NO_LEGACY_VALUE = -1;
}  // namespace

void BucketGameplaySubmodule::AddKeys(KeyBucketMap& keyBucketDict) {
    RegisterKeys(keyBucketDict, {SIMPLE_BANK_MONEY,
                                 BEST_SCORE,
                                 CURRENT_XP,
                                 CURRENT_LEVEL,
                                 PROGRESS_MANAGER_LEVEL,
                                 PROGRESS_MANAGER_STAGE,
                                 UPGRADE_MANAGER_UPGRADE,
                                 WHILE_AWAY_TIME_STAMP,
                                 UPGRADE_PURCHASED,
                                 UPGRADE_UNAFFORD_COST,
                                 UNLOCKED_ITEMS,
                                 SKIPPED_ITEMS,
                                 EQUIPED_ITEMS,
                                 PRIZE_BOX_KEYS,
                                 PRIZE_BOX_CURRENT_INDEX,
                                 PROGRESS_REWARD_CURRENT_PROGRESS,
                                 SEEN_COSMETICS,
                                 CURRENT_COSMETIC,
                                 DOUBLE_BUTTON_IGNORE_COUNT,
                                 VISITS_TO_PRIZE_BOX_SCREEN,
                                 COSMETIC_UNLOCK_INDEX,
                                 VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                                 UPGRADE_AFFORD_COST,
                                 UPGRADE_DECAY,
                                 BNGAMEPLAY_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS,
                                 BNGAMEPLAY_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS,
                                 OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX});
}

void BucketGameplaySubmodule::TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) {
    std::vector<const char*> moved;
    for (const LegacyMove& move : LEGACY_MOVES) {
        // A value already under the new key wins: an old level 7 does not overwrite a new level 9,
        // and a later run does not copy it again.
        if (saveDataManager.HasValue(move.to)) continue;
        // The normal read path: this bucket first, then a plain preferences entry.
        const int32_t value = saveDataManager.GetInt(move.from, "", NO_LEGACY_VALUE);
        if (value == NO_LEGACY_VALUE) continue;
        saveDataManager.SetInt(move.to, "", value);
        moved.push_back(move.from);
    }
    if (moved.empty()) return;
    BucketBase* target = saveDataManager.FindBucketForKey(LEGACY_MOVES[0].to);
    // The new values go to the preferences store before the old entries are deleted; if that
    // fails, the return below leaves those entries in place.
    if (!target || !target->SaveToDisk()) {
        engine::Log::Error("save data: legacy progress could not be stored; the old entries are kept");
        return;
    }
    // Covers only the keys copied in this run.
    for (const char* key : moved) engine::PlayerPrefs::DeleteKey(key);
    engine::Log::Info("save data: legacy progress moved to " + target->GetBucketKey());
}

void BucketGameplaySubmodule::RemoveAnyOldKeys(SaveDataManager& saveDataManager) {
    for (const LegacyMove& move : LEGACY_MOVES) saveDataManager.DeleteKey(move.from, "");
}

}  // namespace BNCore
