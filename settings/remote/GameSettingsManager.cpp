/*
 * Holds the current settings document and swaps it as fetches are answered. Asking for the
 * document runs FetchIfDue, which may queue a request; its callbacks lead to the success, cache
 * and fail handlers, and the first two install documents through Replace. A success restarts the
 * delay, a failure does not. Initialise has to come before the first ask, since the document is
 * null until then, and the manager must already be owned by a shared_ptr for its callbacks to
 * reach it.
 */
#include "settings/remote/GameSettingsManager.h"

#include <utility>

#include "backend/queue/Server.h"
#include "backend/response/ResponseObjectHandler.h"
#include "backend/response/ServerEvents.h"
#include "core/boot/GameSettingsInterface.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/splash/BNLoadGameSettings.h"
#include "core/usestats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "settings/analytics/GameSettingsReceivedSchema.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/remote/GameSettingsRequest.h"

namespace BNGameSettings {

namespace {

// Differences of this clock are compared directly with GAME_SETTINGS_REQUEST_DELAY, so both must
// stay in the same unit.
int64_t Now() {
    return BNCore::TimeUtils::GetEpochTimeMills();
}

// The backend announces a new player on ServerEvents::NewPlayer once its player handler exists;
// until that hub has the event, nothing is subscribed here (HandleNewPlayer stays callable).
template <class Events = BNServer::ServerEvents>
auto SubscribeNewPlayer(std::function<void()> handler, int)
    -> decltype(Events::NewPlayer, engine::Subscription()) {
    return Events::NewPlayer.Subscribe([handler](auto&&...) { handler(); });
}
// Initialise passes a literal 0, which matches int exactly, so the overload above wins whenever
// its return type compiles. If Events has no NewPlayer, that overload drops out and 0 converts to
// long.
template <class Events = BNServer::ServerEvents>
engine::Subscription SubscribeNewPlayer(std::function<void()>, long) {
    return {};
}

}  // namespace

GameSettingsManager::GameSettingsManager() = default;
GameSettingsManager::~GameSettingsManager() = default;

void GameSettingsManager::Initialise(BNCore::GameSettingsInterface* gameSettingsInterface) {
    // A sideways cast: it succeeds for a hook that also derives from IDelegate and gives null for
    // any other hook or for null, which the overload below accepts.
    Initialise(dynamic_cast<IDelegate*>(gameSettingsInterface));
}

void GameSettingsManager::Initialise(IDelegate* delegate) {
    // weak_from_this would be empty in the constructor, before a shared_ptr owns the manager. The
    // weak capture keeps the handler from prolonging the manager's life.
    std::weak_ptr<GameSettingsManager> self = weak_from_this();
    m_newPlayer = SubscribeNewPlayer(
        [self] {
            if (auto manager = self.lock()) manager->HandleNewPlayer();
        },
        0);
    std::shared_ptr<GameSettings> defaults = delegate ? delegate->GetGameSettings() : nullptr;
    // The default document does not set m_hasSettings, so the first fetch still refuses a cached
    // answer as fresh.
    m_gameSettings = defaults ? std::move(defaults) : std::make_shared<GameSettings>();
}

GameSettings* GameSettingsManager::GetGameSettings() const {
    // Asking is what starts a fetch; the manager is never itself const.
    const_cast<GameSettingsManager*>(this)->FetchIfDue();
    // Read after FetchIfDue because a fresh cached answer may have replaced the document during
    // that call. The raw pointer is for brief use; GetGameSettingsShared suits a caller that keeps
    // the document.
    return m_gameSettings.get();
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettingsShared() {
    FetchIfDue();
    return m_gameSettings;
}

bool GameSettingsManager::IsRequestPending() const {
    if (!m_requestSent) return false;
    BNCore::ServerAccess* access = BNCore::Umbrella::Instance().Server();
    auto* server = access ? dynamic_cast<BNServer::Server*>(access->GetServer()) : nullptr;
    // Another client keeps its queue to itself: trust the outcome handlers then.
    if (!server) return true;
    const std::shared_ptr<BNServer::QueueItem> item = server->FindQueueItem(m_requestKey);
    if (!item) return false;
    using Status = BNServer::QueueStatus;
    return item->status == Status::NEW_REQUEST || item->status == Status::REPEAT ||
           item->status == Status::IN_PROGRESS;
}

void GameSettingsManager::FetchIfDue() {
    // With a last success at 1000000, an ask at 1600000 gives exactly 600000 and fetches nothing,
    // while one at 1600001 is due. The time test comes first, so the queue is searched only when a
    // fetch is due.
    if (Now() - m_lastGameSettingsRequestTime > GAME_SETTINGS_REQUEST_DELAY && !IsRequestPending())
        RequestGameSettings();
}

// The cache time of 540000 is shorter than the delay of 600000, so the answer that started a delay
// is already too old to count as fresh when that delay ends.
void GameSettingsManager::RequestGameSettings() {
    // Set before the request is queued: the success handler can run inside the call and clear the
    // flag, and setting it afterwards would mark a finished fetch as pending.
    m_requestSent = true;
    std::weak_ptr<GameSettingsManager> self = weak_from_this();
    GameSettingsRequest::Callbacks callbacks;
    callbacks.success = [self](BNServer::ResponseObjectHandler* response) {
        if (auto manager = self.lock()) manager->GetGameSettingsSuccess(response);
    };
    callbacks.cache = [self](BNServer::ResponseObjectHandler* response) {
        if (auto manager = self.lock()) manager->GetGameSettingsCache(response);
    };
    callbacks.fail = [self] {
        if (auto manager = self.lock()) manager->GetGameSettingsFail();
    };
    // A fresh cached answer reaches the success handler before this returns.
    const std::optional<std::string> key = GameSettingsRequest::RequestGameSettings(
        m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0, callbacks);
    if (!key) {
        m_requestSent = false;  // no backend client: nothing travels
        return;
    }
    // If the success handler has already run, m_requestSent is false and IsRequestPending returns
    // before it looks up this key.
    m_requestKey = *key;
}

void GameSettingsManager::Replace(std::shared_ptr<GameSettings> document) {
    // Replacing a document with itself would push the older one out of m_previousGameSettings for
    // nothing.
    if (document == m_gameSettings) return;
    // Populate runs before the swap so that readers never get a document whose fields are still
    // unread.
    document->Populate();
    // When B replaces A and C then replaces B, B is kept as the previous document and the manager
    // lets go of A.
    m_previousGameSettings = std::exchange(m_gameSettings, std::move(document));
}

void GameSettingsManager::GetGameSettingsSuccess(BNServer::ResponseObjectHandler* response) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = Now();
    std::shared_ptr<GameSettings> document = response ? response->GetHelperObject<GameSettings>() : nullptr;
    if (!document && response) document = response->GetHit<GameSettings>(GameSettings::OBJECT_ID);
    // An answer without a document still counts as a fetch.
    if (!document) return;
    // The swap precedes the event, so a listener that asks for the settings gets the new document;
    // the fetch time is already set, so that ask does not start another fetch.
    Replace(std::move(document));
    if (BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server()) server->WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceived();
}

// The pending flag and the fetch time stay untouched, because a stale cached answer does not end
// the fetch.
void GameSettingsManager::GetGameSettingsCache(BNServer::ResponseObjectHandler* response) {
    m_hasSettings = true;
    if (!response) return;
    if (auto document = response->GetHit<GameSettings>(GameSettings::OBJECT_ID)) Replace(std::move(document));
}

// The fetch time stays as it was, so the next ask may retry at once instead of waiting out the
// delay.
void GameSettingsManager::GetGameSettingsFail() {
    m_requestSent = false;
}

void GameSettingsManager::HandleNewPlayer() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
    // A fetch still in the queue is the same call: queueing it again would only merge a second set
    // of callbacks into it, and announce its document twice.
    if (!IsRequestPending()) RequestGameSettings();
}

// Starts nothing by itself: the current document stays in use and the next ask fetches, unless a
// request is still pending.
void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

void GameSettingsManager::DoOnApplicationPause(bool pause) {
    if (pause) {
        m_lastPauseTime = Now();
    } else if (m_lastPauseTime > 0) {
        // A pause at 5000 and a resume at 8000 add 3000. A resume with no earlier pause is skipped
        // by the test above.
        m_totalTimeInPause += Now() - m_lastPauseTime;
        m_lastPauseTime = 0;  // a second resume adds nothing
    }
}

void GameSettingsManager::SendGameSettingsReceived() const {
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    if (!stats) return;
    const int64_t start = BNGameCore::BNLoadGameSettings::LoadingStartTime();
    // With a start of 1000, a clock of 9000 and 3000 spent paused, the duration is 5000; a
    // negative start reports 0. Subtracting as integers before the cast matters, since a float
    // cannot hold epoch-sized values exactly.
    const float duration = start >= 0 ? static_cast<float>(Now() - start - m_totalTimeInPause) : 0.0f;
    if (BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics())
        analytics->AddEvent(
            std::make_shared<BNAnalytics::GameSettingsReceivedSchema>(duration, stats->GetNumberOfBoots()));
}

}  // namespace BNGameSettings
