/*
 * Turns backend answers into levels and serves scene names, sizes, ids and records from them.
 * SetOrder stores the grouping and sends the request; the reply reaches HandleAnswer, which puts
 * the records in the order record's sequence, rebuilds the levels and then raises the update
 * event. Stage entries and records sit in two vectors that share the level index, so code that
 * adds or removes a level must change both. Lookups first map the requested level through
 * LevelAdjuster, which lets level numbers run past the last real one.
 */
#include "framework/remotelevels/LevelDataMirel.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "framework/levels/NotImplementedError.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace BNGameplay {

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only scenes the registry lists are ever handed on: a backend name is a key, never a path.
bool IsKnownScene(const std::string& name) {
    // Without a current world no name can be checked, so every scene is left out.
    engine::World* world = engine::World::Current();
    if (world && world->Scenes().BuildIndexOf(name) >= 0) return true;
    engine::Log::Warning("LevelDataMirel: scene \"" + name + "\" is not in the scene registry; left out");
    return false;
}

void AddScene(std::vector<std::string>& scenes, const std::string& name) {
    if (!name.empty() && IsKnownScene(name)) scenes.push_back(name);
}
}  // namespace

// A backend passed in wins over the world's slot. The slot is read only here, so a backend placed
// in it later does not reach this object.
LevelDataMirel::LevelDataMirel(std::shared_ptr<IRemoteLevelBackend> backend) : m_backend(std::move(backend)) {
    if (!m_backend) {
        if (engine::World* world = engine::World::Current())
            m_backend = world->Service<RemoteLevelBackendSlot>().m_backend;
    }
    if (m_backend) m_loopedLevelBuffer = m_backend->RepeatLastXLevels().value_or(0);
}

LevelDataMirel::~LevelDataMirel() = default;

void LevelDataMirel::SetStartEndChunk(std::string startChunk, std::string endChunk) {
    m_startChunk = std::move(startChunk);
    m_endChunk = std::move(endChunk);
}

void LevelDataMirel::SetOrder(LevelOrderType order) {
    m_order = order;
    if (!m_backend) {
        engine::Log::Warning("LevelDataMirel: no backend level source is set; the levels stay empty");
        return;
    }
    RemoteLevelQuery query;
    AddToSearch(query.helperSearches);
    // The callback holds a raw `this`, so it also carries a weak reference to the life token and
    // tests that before touching the object.
    std::weak_ptr<char> alive = m_lifeToken;
    m_backend->RequestLevels(query, [this, alive](const RemoteLevelAnswer& answer) {
        if (alive.lock()) HandleAnswer(answer);
    });
}

void LevelDataMirel::HandleAnswer(const RemoteLevelAnswer& answer) {
    if (!answer.orderedLevelIDs) {
        engine::Log::Warning("LevelDataMirel: an answer without a level order record was ignored");
        return;
    }
    std::vector<std::shared_ptr<Level>> ordered;
    // The order record decides the sequence: hits it does not name are dropped, and an id named
    // twice yields its record twice.
    for (const std::string& id : *answer.orderedLevelIDs) {
        const auto it = answer.hits.find(id);
        if (it == answer.hits.end() || !it->second) {
            engine::Log::Warning("LevelDataMirel: the level order names \"" + id +
                                 "\", which the answer lacks");
            continue;
        }
        ordered.push_back(it->second);
    }
    // Clearing waits until the answer has proved to have an order record, so an ignored answer
    // leaves the current levels in place.
    m_scenes.clear();
    m_levels.clear();
    if (m_order == LevelOrderType::OVERRIDE) {
        OverrideGetLevelsSuccess(ordered, answer.objHandler);
    } else {
        Group(ordered);
    }
    m_levelsUpdatedEvent.Send();
}

void LevelDataMirel::AddToLevel(size_t levelIndex, std::shared_ptr<Level> record,
                                std::vector<std::string> entries) {
    // Growing both vectors together keeps their indexes matched. Index 2 on an empty source
    // creates levels 0, 1 and 2, the first two without stages.
    while (m_scenes.size() <= levelIndex) {
        m_scenes.emplace_back();
        m_levels.emplace_back();
    }
    m_levels[levelIndex].push_back(std::move(record));
    auto& stages = m_scenes[levelIndex];
    stages.insert(stages.end(), std::make_move_iterator(entries.begin()),
                  std::make_move_iterator(entries.end()));
}

void LevelDataMirel::Group(const std::vector<std::shared_ptr<Level>>& ordered) {
    size_t level = 0;
    std::string running;
    for (const auto& record : ordered) {
        switch (m_order) {
            case LevelOrderType::LEVELS:
                AddToLevel(level++, record, {record->clientID});
                break;
            case LevelOrderType::LEVELS_WITH_STAGES:
                // A record without stages still takes a level number, giving a level of size 0, so
                // the levels after it keep their positions.
                AddToLevel(level++, record, record->stageIDs.value_or(std::vector<std::string>{}));
                break;
            case LevelOrderType::LEVELS_WITH_CHUNKS:
                // A record with stages "a" and "b" becomes one level whose single entry is "a;b;".
                // Records without stages add their client ids to a running entry until one has the
                // end-stage type, compared without regard to case; that closing record is the one
                // stored with the level. A run that never meets the end tag adds no level.
                if (record->stageIDs) {
                    std::string entry;
                    for (const std::string& id : *record->stageIDs) entry += id + ";";
                    AddToLevel(level++, record, {entry});
                } else {
                    running += record->clientID + ";";
                    if (Lower(record->levelType) == END_STAGE_TAG) {
                        AddToLevel(level++, record, {running});
                        running.clear();
                    }
                }
                break;
            default:
                return;
        }
    }
}

int LevelDataMirel::LevelAdjuster(int level) const {
    const int n = GetLevelCount();
    if (n == 0 || level < 0) return -1;
    if (level < n) return level;
    // A buffer of 0 or less, or one covering all levels, repeats the whole list. With 10 levels
    // and a buffer of 3, levels 10, 11, 12 and 13 land on 7, 8, 9 and 7; with a buffer of 0, level
    // 12 lands on 2.
    const int buffer = m_loopedLevelBuffer <= 0 || m_loopedLevelBuffer >= n ? n : m_loopedLevelBuffer;
    return n - buffer + ((level - n) % buffer);
}

std::vector<std::string> LevelDataMirel::GetScenesInternal(int level, int stage) const {
    std::vector<std::string> scenes;
    const int looped = LevelAdjuster(level);
    if (looped < 0) return scenes;
    const auto& stages = m_scenes[static_cast<size_t>(looped)];
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return scenes;
    const std::string& entry = stages[static_cast<size_t>(stage)];
    AddScene(scenes, m_startChunk);
    // With stages an entry is one scene name and is used whole; otherwise it is split at ";", so
    // "a;b;" gives a and b between the start and end chunks.
    if (m_order == LevelOrderType::LEVELS_WITH_STAGES) {
        AddScene(scenes, entry);
    } else {
        std::stringstream parts(entry);
        std::string name;
        while (std::getline(parts, name, ';')) AddScene(scenes, name);
    }
    AddScene(scenes, m_endChunk);
    return scenes;
}

int LevelDataMirel::GetLevelSizeInternal(int level) const {
    const int looped = LevelAdjuster(level);
    return looped < 0 ? 0 : static_cast<int>(m_scenes[static_cast<size_t>(looped)].size());
}

std::string LevelDataMirel::GetUniqueIdInternal(int level, int stage) const {
    const int looped = LevelAdjuster(level);
    // The id uses the looped level, so a repeated level shares its id with the original. The stage
    // is not range-checked.
    return looped < 0 ? std::string() : "l" + std::to_string(looped) + "s" + std::to_string(stage);
}

std::shared_ptr<Level> LevelDataMirel::GetSeverLevelData(int level, int stage) const {
    const int looped = LevelAdjuster(level);
    // GetLevelSizeInternal does its own looping, so it is given the level as requested.
    if (looped < 0 || stage < 0 || stage >= GetLevelSizeInternal(level)) return nullptr;
    const auto& records = m_levels[static_cast<size_t>(looped)];
    if (stage < static_cast<int>(records.size())) return records[static_cast<size_t>(stage)];
    return records.size() == 1 ? records.front() : nullptr;
}

void LevelDataMirel::ApplyDataFilter(FilterByClientId filterFunc) {
    if (!filterFunc) return;
    // One rejected entry removes the whole level, while a level without entries stays. The filter
    // sees the full entry, such as "a;b;". Going backwards keeps the indexes still to be visited
    // valid after an erase. The filter is not remembered, so the next used answer brings
    // unfiltered levels.
    for (size_t i = m_scenes.size(); i-- > 0;) {
        const auto& stages = m_scenes[i];
        if (std::any_of(stages.begin(), stages.end(),
                        [&](const std::string& entry) { return !filterFunc(entry); })) {
            m_scenes.erase(m_scenes.begin() + static_cast<std::ptrdiff_t>(i));
            m_levels.erase(m_levels.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void LevelDataMirel::ApplyStageFilter(FilterByClientId filterFunc) {
    if (!filterFunc) return;
    for (size_t level = 0; level < m_scenes.size(); ++level) {
        auto& stages = m_scenes[level];
        auto& records = m_levels[level];
        for (size_t i = stages.size(); i-- > 0;) {
            if (filterFunc(stages[i])) continue;
            // Records pair with stages only when the counts match; a single record shared by
            // several stages must survive the loss of one of them. The test comes before the stage
            // is erased, while both counts still describe the same state. A level that loses all
            // its stages remains with size 0, so level numbers do not shift.
            if (records.size() == stages.size())
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            stages.erase(stages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::shared_ptr<engine::Asset> LevelDataMirel::GetLevelCustomDataAsset(int /*level*/) const {
    throw NotImplementedError("LevelDataMirel.GetLevelCustomData: remote levels carry no custom data");
}

}  // namespace BNGameplay
