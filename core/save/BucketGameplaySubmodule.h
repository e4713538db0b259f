#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_GAMEPLAYSUBMODULE": the gameplay framework's and the economy's values (bank,
// upgrades, inventories, rewards, experience).
//
// Older builds kept the level and stage under "progress_manager_level" and "progress_manager_stage"
// (in this bucket or as plain preferences entries). At start-up a legacy value moves to the
// progress bucket's "_index" key, but only while that key holds nothing yet: once progress is
// saved the legacy value is stale and must never overwrite it. After a move the progress bucket's
// entry is put into the preferences store before the plain entries are deleted, so whichever flush
// comes next carries both changes or neither.
class BucketGameplaySubmodule final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";
    static constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr const char* BEST_SCORE = "best_score";
    static constexpr const char* CURRENT_XP = "current_xp";
    static constexpr const char* CURRENT_LEVEL = "current_level";
    static constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
    static constexpr const char* UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
    static constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
    static constexpr const char* SKIPPED_ITEMS = "skipped_items";
    static constexpr const char* EQUIPED_ITEMS = "equiped_items";
    static constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    static constexpr const char* PROGRESS_REWARD_CURRENT_PROGRESS = "progress_reward_current_progress";
    static constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
    static constexpr const char* CURRENT_COSMETIC = "current_cosmetic";
    static constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC =
        "visits_to_prize_box_screen_no_cosmetic";
    static constexpr const char* UPGRADE_AFFORD_COST = "upgrade_afford_cost";
    static constexpr const char* UPGRADE_DECAY = "upgrade_decay";
    static constexpr const char* BNGAMEPLAY_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS =
        "bngameplay_object_customisation_unlocked_items";
    static constexpr const char* BNGAMEPLAY_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS =
        "bngameplay_object_customisation_equipped_items";
    static constexpr const char* OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX =
        "object_customisation_random_unlock_index";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override;
    void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) override;
    void RemoveAnyOldKeys(SaveDataManager& saveDataManager) override;
};

}  // namespace BNCore
