#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/LevelOrderType.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Event.h"

namespace BNGameplay {

// The backend's level record. The backend client defines it; the level order only passes it on.
class Level;

// A predicate from a client id to whether that entry takes part.
using FilterByClientId = std::function<bool(const std::string&)>;

// A source of levels behind LevelOrderManager: the scenes of each stage, the stage count of each level,
// the level count and each level's custom data record. Level indexes past the last level loop (see
// LoopedLevelIndex).
class ILevelData {
public:
    virtual ~ILevelData() = default;

    virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    virtual int LoopedLevelBuffer() const = 0;
    virtual int GetLevelSizeInternal(int level) const = 0;
    // Empty for none.
    virtual std::string GetUniqueIdInternal(int level, int stage) const = 0;
    virtual void SetOrder(LevelOrderType order) = 0;
    virtual std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void ApplyDataFilter(FilterByClientId filterFunc) = 0;
    virtual void ApplyStageFilter(FilterByClientId filterFunc) = 0;
    // Raised when the source's levels change; subscribe and unsubscribe through it.
    virtual engine::Event<>& LevelsUpdatedEvent() = 0;
    // The level's custom data record, of whatever type; none when it has none.
    virtual std::shared_ptr<engine::Asset> GetLevelCustomDataAsset(int level) const = 0;

    // The level's custom data record when it is a T, else none.
    template <class T>
    std::shared_ptr<T> GetLevelCustomData(int level) const {
        return std::dynamic_pointer_cast<T>(GetLevelCustomDataAsset(level));
    }
};

}  // namespace BNGameplay
