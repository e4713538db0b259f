/*
 * Answers level queries through the backend client and reads one level setting from the current
 * remote settings. RequestLevels asks for Level records along with a LevelOrder search, and
 * ToAnswer turns the response into plain levels and an order before the caller's callback gets it.
 * Install puts an instance in the current world's slot.
 */
#include "apps/rotharvester/bridges/RemoteLevelServerBackend.h"

#include <memory>
#include <utility>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/events/LevelRequest.h"
#include "backend/records/GameRequests.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/brenlo/Brenlo.h"
#include "platform/engine/World.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameplaySettings.h"

namespace BNGameplay {

namespace {
RemoteLevelAnswer ToAnswer(BNCore::ResponseObjectHandler* coreHandler) {
    RemoteLevelAnswer answer;
    answer.objHandler = coreHandler;
    auto* handler = BNServer::ResponseObjectHandler::From(coreHandler);
    // When From gives no handler, the answer carries just objHandler, with no hits or order copied
    // in.
    if (!handler) return answer;
    for (const std::string& id : handler->GetOrder()) {
        auto record = handler->GetHit<BNServer::GameRequests::Level>(id);
        // An id that yields no Level record is left out of hits.
        if (!record) continue;
        auto level = std::make_shared<Level>();
        level->objectID = id;
        level->category = record->category;
        level->levelType = record->levelType;
        level->clientID = record->clientID;
        level->stageIDs = record->stageIDs;
        answer.hits[id] = std::move(level);
    }
    if (auto order = handler->GetHelperObject<BNServer::GameRequests::LevelOrder>()) {
        answer.orderedLevelIDs = order->orderedLevelIDs.value_or(std::vector<std::string>{});
    }
    return answer;
}
}  // namespace

std::optional<int> RemoteLevelServerBackend::RepeatLastXLevels() const {
    const BNGameSettings::GameSettings* settings = Brenlo::GetGameSettings();
    if (!settings || !settings->gameplaySettings) return std::nullopt;
    return settings->gameplaySettings->repeatLastXLevels;
}

void RemoteLevelServerBackend::RequestLevels(const RemoteLevelQuery& query, Answered answered) {
    BNServer::BaseOptions options;
    options.cacheTimeOut = query.cacheTimeOut;
    std::vector<std::shared_ptr<BNServer::CacheSearchCriteria>> helpers{
        BNServer::CacheSearchCriteria::Of<BNServer::GameRequests::LevelOrder>()};
    helpers.insert(helpers.end(), query.helperSearches.begin(), query.helperSearches.end());
    // The callback moves into shared storage because handle is passed for two callback slots; both
    // copies then call the same object.
    auto shared = std::make_shared<Answered>(std::move(answered));
    auto handle = [shared](BNCore::ResponseObjectHandler* handler) { (*shared)(ToAnswer(handler)); };
    BNServer::LevelRequest::GetLevels(
        options, BNServer::CacheSearchCriteria::Of<BNServer::GameRequests::Level>(), std::move(helpers),
        [](const BNCore::ServerError&) {}, handle, handle);
}

void RemoteLevelServerBackend::Install() {
    // Needs a current world, since the slot is one of its services.
    engine::World::Require().Service<RemoteLevelBackendSlot>().m_backend =
        std::make_shared<RemoteLevelServerBackend>();
}

}  // namespace BNGameplay
