#pragma once
#include <memory>
#include <string>

class InventoryItemData;

// A source of progress-reward items: the customisation store or the cosmetics. The progress-reward
// popup fills a bar toward the source's next item and then unlocks or skips it there.
class IProgressRewardable {
public:
    virtual ~IProgressRewardable() = default;

    virtual bool HasUnlockedAllProgressRewardItems() = 0;
    // None when every item left is unlocked or skipped.
    virtual std::shared_ptr<InventoryItemData> GetNextProgressRewardUnlock() = 0;
    virtual void UnlockItemWithClientId(const std::string& clientID, bool equip) = 0;
    virtual void SkipItemWithClientId(const std::string& clientID) = 0;
};
