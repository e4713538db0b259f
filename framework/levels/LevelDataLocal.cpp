/*
 * Answers level questions from two authored scene lists, choosing the list by the stored order.
 * SetOrder comes first: it stores the order, cuts the loop buffer to the size of the list in use
 * and, for the three orders with scenes, checks that list. Later queries switch on m_order, fetch
 * the list through Simple or Multi, which throw when it is missing, and pass the level and buffer
 * on to it. The list loops level indexes past its end; stages are not looped, so StageScene checks
 * them against the level's scenes.
 */
#include "framework/levels/LevelDataLocal.h"

#include <algorithm>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

namespace {

// An unset start, in-between or final scene is dropped here, so the result can be shorter than the
// layout suggests and a position in it is not a stage number.
void AddScene(std::vector<std::string>& out, const SceneReference& scene) {
    if (scene.Exists()) out.push_back(scene.GetName());
}

}  // namespace

void LevelDataLocal::Reflect(engine::TypeInfo<LevelDataLocal>& t) {
    t.Field("m_loopedLevelBuffer", &LevelDataLocal::m_loopedLevelBuffer)
        .Field("m_simpleList", &LevelDataLocal::m_simpleList)
        .Field("m_multiList", &LevelDataLocal::m_multiList)
        .Field("m_randomSeedFudge", &LevelDataLocal::m_randomSeedFudge)
        .Field("m_order", &LevelDataLocal::m_order);
}

const SimpleSceneListData& LevelDataLocal::Simple() const {
    if (!m_simpleList) throw engine::Error("LevelDataLocal: no simple scene list (m_simpleList) is set");
    return *m_simpleList;
}

const MultiSceneListData& LevelDataLocal::Multi() const {
    if (!m_multiList) throw engine::Error("LevelDataLocal: no multi scene list (m_multiList) is set");
    return *m_multiList;
}

// Returns a reference into the vector it was given, so it holds only while that list's scenes stay
// unchanged. With 3 scenes, stages 0 to 2 pass and stage 3 throws.
const SceneReference& LevelDataLocal::StageScene(const std::vector<SceneReference>& scenes, int level,
                                                 int stage) {
    if (stage < 0 || stage >= static_cast<int>(scenes.size())) {
        throw engine::Error("LevelDataLocal: level " + std::to_string(level) + " has no stage " +
                            std::to_string(stage) + " (it has " + std::to_string(scenes.size()) + ")");
    }
    return scenes[static_cast<size_t>(stage)];
}

void LevelDataLocal::SetOrder(LevelOrderType order) {
    m_order = order;
    // m_order has to be set before this line, because GetLevelCount picks the list by it. The cut
    // overwrites the configured value: a buffer of 5 over 3 levels becomes 3, and a longer list
    // set later does not bring the 5 back.
    m_loopedLevelBuffer = std::min(GetLevelCount(), m_loopedLevelBuffer);
    switch (order) {
        case LevelOrderType::LEVELS:
            Simple().Validate();
            break;
        case LevelOrderType::LEVELS_WITH_STAGES:
        case LevelOrderType::LEVELS_WITH_CHUNKS:
            Multi().Validate();
            break;
        default:
            break;
    }
}

int LevelDataLocal::GetLevelCount() const {
    if (m_order == LevelOrderType::LEVELS) return m_simpleList ? m_simpleList->GetLevelCount() : 0;
    return m_multiList ? m_multiList->GetLevelCount() : 0;
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const {
    std::vector<std::string> scenes;
    switch (m_order) {
        case LevelOrderType::LEVELS: {
            const SimpleSceneListData& list = Simple();
            const SceneReference scene = list.GetScene(level, m_loopedLevelBuffer);
            AddScene(scenes, list.startScene);
            AddScene(scenes, scene);
            AddScene(scenes, list.finalScene);
            break;
        }
        case LevelOrderType::LEVELS_WITH_STAGES: {
            const MultiSceneListData& list = Multi();
            const SceneReference& scene =
                StageScene(list.GetScenes(level, m_loopedLevelBuffer), level, stage);
            AddScene(scenes, list.startScene);
            AddScene(scenes, scene);
            AddScene(scenes, list.finalScene);
            break;
        }
        case LevelOrderType::LEVELS_WITH_CHUNKS: {
            const MultiSceneListData& list = Multi();
            const std::vector<SceneReference>& chunks = list.GetScenes(level, m_loopedLevelBuffer);
            AddScene(scenes, list.startScene);
            for (size_t i = 0; i < chunks.size(); ++i) {
                if (i > 0) AddScene(scenes, list.inbetweenScene);
                AddScene(scenes, chunks[i]);
            }
            AddScene(scenes, list.finalScene);
            break;
        }
        default:
            break;
    }
    return scenes;
}

int LevelDataLocal::GetLevelSizeInternal(int level) const {
    // The simple list is not consulted, so the answer is 1 whatever the level index, even with no
    // list set.
    if (m_order == LevelOrderType::LEVELS) return 1;
    return static_cast<int>(Multi().GetScenes(level, m_loopedLevelBuffer).size());
}

// A looped level gives the id of the entry it repeats: with 10 levels and a buffer of 3, level 10
// has the same id as level 7.
std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage) const {
    switch (m_order) {
        case LevelOrderType::LEVELS:
            return Simple().GetScene(level, m_loopedLevelBuffer).GetName();
        case LevelOrderType::LEVELS_WITH_CHUNKS:
            return StageScene(Multi().GetScenes(level, m_loopedLevelBuffer), level, stage).GetName();
        default:
            return {};
    }
}

std::shared_ptr<Level> LevelDataLocal::GetSeverLevelData(int level, int /*stage*/) const {
    switch (m_order) {
        case LevelOrderType::LEVELS:
            return Simple().GetLevelData(level, m_loopedLevelBuffer);
        case LevelOrderType::LEVELS_WITH_CHUNKS:
            return Multi().GetLevelData(level, m_loopedLevelBuffer);
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Asset> LevelDataLocal::GetLevelCustomDataAsset(int level) const {
    switch (m_order) {
        case LevelOrderType::LEVELS:
            return Simple().GetSceneData(level, m_loopedLevelBuffer).m_customData;
        case LevelOrderType::LEVELS_WITH_STAGES:
        case LevelOrderType::LEVELS_WITH_CHUNKS:
            return Multi().GetSceneData(level, m_loopedLevelBuffer).m_customData;
        default:
            return nullptr;
    }
}

}  // namespace BNGameplay
