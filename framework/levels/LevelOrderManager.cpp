/*
 * Forwards level questions to the level source on the manager's own object. Each query goes
 * through Source, which reuses the cached pointer while its life token is alive and otherwise
 * attaches the object's LevelDataLocal again. Attaching replays the kept filters and then sets the
 * order, so a source that appears after Init is configured like one that was there from the start.
 */
#include "framework/levels/LevelOrderManager.h"

#include "framework/levels/LevelDataLocal.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void LevelOrderManager::Reflect(engine::TypeInfo<LevelOrderManager>& t) {
    t.Field("m_order", &LevelOrderManager::m_order);
}

void LevelOrderManager::Init() {
    AttachLocalSource();
}

bool LevelOrderManager::AttachLocalSource() {
    LevelDataLocal* local = GetComponent<LevelDataLocal>();
    if (!local) return false;
    // The raw pointer owns nothing and cannot show that the component is gone, so it is used only
    // together with the token taken here.
    m_levelData = local;
    m_levelDataLife = local->GetLifeToken();
    if (m_levelDataFilter) local->ApplyDataFilter(m_levelDataFilter);
    if (m_stageDataFilter) local->ApplyStageFilter(m_stageDataFilter);
    try {
        local->SetOrder(m_order);
    } catch (const engine::Error& e) {
        // The source stays: its questions name the same fault when asked.
        engine::Log::Error(std::string("LevelOrderManager: ") + e.what());
    }
    return true;
}

ILevelData& LevelOrderManager::Source() {
    if (!m_levelData || !engine::IsAlive(m_levelDataLife)) {
        // Cleared first, so a failed attach leaves no pointer to a component that is gone.
        m_levelData = nullptr;
        if (!AttachLocalSource()) {
            throw engine::Error("LevelOrderManager: no level data source (a LevelDataLocal on its object)");
        }
    }
    return *m_levelData;
}

// The s between the numbers keeps keys distinct: level 1, stage 21 gives l1s21, while level 12,
// stage 1 gives l12s1.
std::string LevelOrderManager::GetSenarioKey(int level, int stage) {
    // Appended piece by piece: GCC 12 misreads a chain of + on temporaries here (-Wrestrict).
    std::string key = "l";
    key += std::to_string(level);
    key += 's';
    key += std::to_string(stage);
    return key;
}

std::vector<std::string> LevelOrderManager::GetScenes(int level, int stage) {
    return Source().GetScenesInternal(level, stage);
}

int LevelOrderManager::GetStageCount(int level) {
    return Source().GetLevelSizeInternal(level);
}

std::string LevelOrderManager::GetUniqueId(int level, int stage) {
    return Source().GetUniqueIdInternal(level, stage);
}

std::shared_ptr<Level> LevelOrderManager::GetServerLevelData(int level, int stage) {
    return Source().GetSeverLevelData(level, stage);
}

int LevelOrderManager::GetlevelCount() {
    return Source().GetLevelCount();
}

int LevelOrderManager::LoopedLevelBuffer() {
    return Source().LoopedLevelBuffer();
}

std::vector<std::shared_ptr<Level>> LevelOrderManager::GetAllLevels() {
    std::vector<std::shared_ptr<Level>> levels;
    const int count = GetlevelCount();
    // A throw for one level ends the whole call. A source that answers null still adds an entry,
    // so the result's indexes match the level indexes.
    for (int level = 0; level < count; ++level) levels.push_back(GetServerLevelData(level, 0));
    return levels;
}

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filterFunc) {
    m_levelDataFilter = std::move(filterFunc);
    // Without a live source the filter waits in the member until AttachLocalSource passes it on.
    if (m_levelData && engine::IsAlive(m_levelDataLife)) m_levelData->ApplyDataFilter(m_levelDataFilter);
}

void LevelOrderManager::SetStageDataFilter(FilterByClientId filterFunc) {
    m_stageDataFilter = std::move(filterFunc);
    if (m_levelData && engine::IsAlive(m_levelDataLife)) m_levelData->ApplyStageFilter(m_stageDataFilter);
}

}  // namespace BNGameplay
