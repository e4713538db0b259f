#pragma once

namespace BNCore {

class SaveDataManager;

// Boot counters and play statistics kept in the save store.
class IUseStatsManager {
public:
    virtual ~IUseStatsManager() = default;
    virtual void Initialise(SaveDataManager* saveDataManager) = 0;
    virtual void DoOnApplicationPause(bool pause) = 0;
    // Counts one more play (this boot and in total). A manager that keeps no play counts ignores it.
    virtual void RecordANewPlay() {}
};

}  // namespace BNCore
