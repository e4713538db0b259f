#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/ILevelData.h"
#include "framework/remotelevels/IRemoteLevelBackend.h"
#include "framework/remotelevels/Level.h"

namespace BNGameplay {

// A level source whose levels come from the backend: the level records and their order record are
// asked for, grouped into levels of stage entries (a scene name, or several joined by ";") and
// answered from there. Empty until an answer arrives; each used answer replaces the levels wholesale
// and raises LevelsUpdatedEvent.
//
// Backend data is outside input: an order naming an unknown record skips that id, an answer
// without an order record is ignored, stage and level indexes are checked, and scene names are
// kept only when the scene registry knows them (they are never used as paths).
class LevelDataMirel : public ILevelData {
public:
    static constexpr const char* END_STAGE_TAG = "end_stage";

    // Uses the world's RemoteLevelBackendSlot when `backend` is none. The looped-level buffer is the
    // remote "repeatLastXLevels" now, or 0 (every level repeats) without a settings document.
    explicit LevelDataMirel(std::shared_ptr<IRemoteLevelBackend> backend = nullptr);
    ~LevelDataMirel() override;
    LevelDataMirel(const LevelDataMirel&) = delete;
    LevelDataMirel& operator=(const LevelDataMirel&) = delete;

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    // 0 without levels.
    int GetLevelSizeInternal(int level) const override;
    // "l" + looped level + "s" + stage; empty without levels.
    std::string GetUniqueIdInternal(int level, int stage) const override;
    // Stores the order and asks the backend for the levels.
    void SetOrder(LevelOrderType order) override;
    // The stage's record; a level with a single record (one per level with stages) answers it for
    // each of its stages; none outside the level's stages.
    std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override { return static_cast<int>(m_scenes.size()); }
    void ApplyDataFilter(FilterByClientId filterFunc) override;
    void ApplyStageFilter(FilterByClientId filterFunc) override;
    engine::Event<>& LevelsUpdatedEvent() override { return m_levelsUpdatedEvent; }
    // Remote levels carry no editor records: throws NotImplementedError.
    std::shared_ptr<engine::Asset> GetLevelCustomDataAsset(int level) const override;

    void SetStartEndChunk(std::string startChunk, std::string endChunk);
    std::shared_ptr<Level> GetServerMetadata(int level, int stage) const {
        return GetSeverLevelData(level, stage);
    }
    LevelOrderType GetOrder() const { return m_order; }
    // The stage entries of each level, as grouped.
    const std::vector<std::vector<std::string>>& Scenes() const { return m_scenes; }

    // Handles one answer (the backend's callback lands here; tests call it with canned answers).
    void HandleAnswer(const RemoteLevelAnswer& answer);
    // Where level `level` lands with the buffer; -1 for a negative level or no levels.
    int LevelAdjuster(int level) const;

protected:
    // Lets a subclass add cache searches to the request; adds none.
    virtual void AddToSearch(std::vector<std::shared_ptr<BNServer::CacheSearchCriteria>>& /*helperSearch*/) {}
    // The grouping of the OVERRIDE order; does nothing.
    virtual void OverrideGetLevelsSuccess(const std::vector<std::shared_ptr<Level>>& /*orderedLevels*/,
                                          BNCore::ResponseObjectHandler* /*objHandler*/) {}
    // For OverrideGetLevelsSuccess: adds `record` with its stage `entry` to level `levelIndex`.
    void AddToLevel(size_t levelIndex, std::shared_ptr<Level> record, std::vector<std::string> entries);

private:
    void Group(const std::vector<std::shared_ptr<Level>>& ordered);

    std::shared_ptr<IRemoteLevelBackend> m_backend;
    engine::Event<> m_levelsUpdatedEvent;
    std::vector<std::vector<std::string>> m_scenes;
    std::vector<std::vector<std::shared_ptr<Level>>> m_levels;
    std::string m_startChunk;
    std::string m_endChunk;
    int m_loopedLevelBuffer = 0;
    LevelOrderType m_order = LevelOrderType::LEVELS;
    // Answers that arrive after this source is gone find the token expired and are dropped.
    std::shared_ptr<char> m_lifeToken = std::make_shared<char>();
};

}  // namespace BNGameplay
