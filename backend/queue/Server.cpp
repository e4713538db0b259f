/*
 * Queues calls to the game backend, merges identical ones, sends them on a repeating pass and
 * hands each answer back to the callers' callbacks. QueueRequest first tries the cache, then files
 * the call under a key; CheckQueue sends whatever is waiting through AuthRequest, and the answer
 * returns through ProcessResponseRecieved, which decodes it off the main flow and ends in Deliver
 * or QueueItemError. The item's status ties these steps together: an answer or a time-out acts
 * only on an item still IN_PROGRESS. Pauses, frozen requests, the environment and the server clock
 * offset are shared state that answers change and later calls obey. Initialise must run first, on
 * a server owned by a shared_ptr, because the routines reach it through weak_from_this.
 */
#include "backend/queue/Server.h"

#include <algorithm>
#include <exception>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/cache/ServerCache.h"
#include "backend/config/ServerConfig.h"
#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/records/BackendRecordTypes.h"
#include "backend/requests/AuthPayload.h"
#include "backend/response/ResponseObjectHandler.h"
#include "backend/transport/HttpRequest.h"
#include "backend/transport/HttpResponse.h"
#include "core/brenlo/CoroutineHelper.h"
#include "core/ui/PopUpBase.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/math/Random.h"
#include "platform/net/Reachability.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNServer {
namespace {

using Status = QueueStatus;

// Open covers NEW_REQUEST, IN_PROGRESS, REPEAT and REFRESH: the callbacks have not been answered
// yet, so QueueRequest may still add another caller to the item.
bool IsOpen(Status status) {
    return status != Status::FINISHED && status != Status::ERROR && status != Status::CANCELED &&
           status != Status::TIMEOUT;
}

// Narrower than IsOpen: an IN_PROGRESS item is open but must not go out a second time while its
// exchange is running.
bool IsSendable(Status status) {
    return status == Status::NEW_REQUEST || status == Status::REPEAT || status == Status::REFRESH;
}

// The shape error callbacks receive: "code" is a number and "status" is the message text. Without
// a text the "status" member is left out rather than set empty.
JsonTable ErrorTable(int32_t code, std::optional<std::string> status) {
    JsonTable table;
    table.Set("code", JsonValue(code));
    if (status) table.Set("status", JsonValue(std::move(*status)));
    return table;
}

// An integer member as 32 bits; nullopt when absent or not an integer of that range.
std::optional<int32_t> IntMember(const JsonTable& table, std::string_view key) {
    const JsonValue* value = table.Find(key);
    if (value == nullptr) return std::nullopt;
    const std::optional<int64_t> wide = value->ToInt64();
    // The range is checked before narrowing because the cast would wrap silently: 5000000000 would
    // come out as 705032704.
    if (!wide || *wide < INT32_MIN || *wide > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*wide);
}

// Absent and null both give an empty text. A value that is not a string is returned as its JSON,
// so the number 42 becomes the text 42, and one that cannot be encoded gives an empty text.
std::string TextMember(const JsonTable& table, std::string_view key) {
    const JsonValue* value = table.Find(key);
    if (value == nullptr || value->IsNull()) return {};
    if (const std::string* text = value->TryGet<std::string>()) return *text;
    return JSON::JsonEncode(*value).value_or(std::string());
}

// May be null, so callers test the result before running a routine on it.
BNCore::CoroutineHelper* Host() {
    return BNCore::CoroutineHelper::Instance();
}

}  // namespace

Server::Server() = default;
Server::~Server() = default;

// ---------------------------------------------------------------- start-up

void Server::Initialise(BNCore::ServerInterface* serverInterface) {
    // The component reference is kept beside the raw delegate pointer so that Delegate() can tell
    // when the component is gone. An interface that does not implement IDelegate leaves the
    // delegate null.
    m_delegateComponent = serverInterface;
    m_delegateIsComponent = serverInterface != nullptr;
    Initialise(dynamic_cast<IDelegate*>(serverInterface));
}

void Server::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    m_serverCache = std::make_unique<ServerCache>(this);

    int32_t stored = engine::PlayerPrefs::GetInt(ENVIRONMENT_KEY, 0);
    // 0 doubles as "nothing stored", being the default passed to GetInt. The first run therefore
    // writes LIVE down, and later runs read it back.
    if (stored == 0) {
        stored = static_cast<int32_t>(ServerEnviromentID::LIVE);
        engine::PlayerPrefs::SetInt(ENVIRONMENT_KEY, stored);
    }
    m_currentEnviroment = static_cast<ServerEnviromentID>(stored);
    m_baseURI = BaseAddressFor(m_currentEnviroment);

    // The stored identity has to be loaded before the install id is tested; tested earlier, it
    // would look empty and an existing install would be given a new identity.
    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty()) NewInstall();

    if (IDelegate* scene = Delegate()) scene->RegisterServerObjects();
    RegisterBuiltInRecordTypes(m_registerGameSettings);
    StartQueue();
    m_objectTypesToKeepInCache = {"base_inventory", "bank"};
    // Read before InitialiseCache is handed the auth details, so it reflects the edition version
    // found in the preferences: empty means none had been saved.
    m_isNewInstallation = m_authDetails.authGameEditionVersion.empty();
    m_isNewVersion = m_serverCache->InitialiseCache(
        m_authDetails, BNCore::Application::GetApplicationVersion(), m_objectTypesToKeepInCache);
}

// For a component delegate the raw pointer is returned only while the component reference still
// holds. Fetch the delegate through here at each use instead of keeping it, and expect null.
Server::IDelegate* Server::Delegate() const {
    if (m_delegateIsComponent && !m_delegateComponent) return nullptr;
    return m_delegate;
}

void Server::NewInstall() {
    // A draw of 0.25 gives the seed 25000000.
    const auto seed = static_cast<int32_t>(engine::Random::Value() * 100000000.0f);
    m_authDetails.initAuthInstallId(seed);
    m_authDetails.authGameEditionId = "android";
    // A key left from an earlier install (its preferences lost, its secrets file kept) would sign
    // this install's calls for a player it is not.
    m_authDetails.ClearCreationKey();
    // Saved last, so that the new install id, the edition id and the cleared key are stored
    // together.
    m_authDetails.SaveToPlayerPreferences();
}

void Server::SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& handler) {
    m_authDetails.SaveAuth(handler);
}

std::string Server::BaseAddressFor(ServerEnviromentID environment) {
    ServerConfig& config = ServerConfig::Current();
    // LIVE alone has its own address; the other environments share the UAT one.
    return environment == ServerEnviromentID::LIVE ? config.LiveBaseAddress() : config.UatBaseAddress();
}

// The choice is stored, so the next start begins in the same environment. Calls already queued
// keep their key but go to the new address, because AuthRequest works from m_baseURI at each send.
void Server::SetEnvironment(ServerEnviromentID environment) {
    m_currentEnviroment = environment;
    engine::PlayerPrefs::SetInt(ENVIRONMENT_KEY, static_cast<int32_t>(environment));
    m_baseURI = BaseAddressFor(environment);
}

void Server::StartQueue() {
    // Keeps a second start from running two ticks side by side, which would double the rate of
    // passes.
    if (m_queueActive) return;
    m_queueActive = true;
    if (BNCore::CoroutineHelper* host = Host()) host->Run(Tick(weak_from_this()));
}

// Holds the server weakly across the wait, so the routine does not keep it alive and ends by
// itself once the server is gone. The first pass comes one QUEUE_REFRESH_TIME after the start.
engine::Routine Server::Tick(std::weak_ptr<Server> server) {
    // Locals of a routine stay at its outer scope: GCC 12 mishandles some declared in inner scopes
    // that hold a co_await.
    std::shared_ptr<Server> self;
    for (;;) {
        co_await engine::WaitForSecondsRealtime{QUEUE_REFRESH_TIME};
        self = server.lock();
        if (!self || !self->m_queueActive) co_return;
        self->CheckQueue();
        // Without this the strong reference would live in the routine through the next wait.
        self.reset();
    }
}

// ---------------------------------------------------------------- queueing

bool Server::CheckStatusCodeSuccess(int64_t code) {
    return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS ||
           code == AUTH_SUCCESS;
}

// All five conditions matter, since DeliverSuccess stores a new identity on this answer alone. A
// PUT to "users" with a player id in uriObject, for instance, is not a creation.
bool Server::IsPlayerCreation(const Request& request) {
    return IsMirelRequest(request) && request.method == "POST" && request.endpoint == "users" &&
           request.uriObject.empty() && request.action.empty();
}

// Calls with the same address and the same arguments get the same key, which is what merges them
// in the queue. Arguments already given as text are used as they are; otherwise the table is
// encoded.
std::string Server::CreateQueueKey(const std::string& url, const Request& request) {
    std::string text = request.requestData.argsString.value_or(std::string());
    if (text.empty()) text = JSON::JsonEncode(JsonValue(request.requestData.args)).value_or(std::string());
    if (text.empty()) return {};
    return BNCore::Crypto::GetHMAC(url, text);
}

std::string Server::QueueRequest(std::shared_ptr<BNCore::ServerRequest> request, const std::string& groupId,
                                 ErrorCallback errorCallback, ResponseCallback finishedCallback,
                                 ResponseCallback cacheCallback, int64_t cacheTimeout,
                                 float responseTimeout) {
    std::shared_ptr<Request> backendRequest = std::dynamic_pointer_cast<Request>(std::move(request));
    // Reached for a null request as well as for one of another type, since the cast gives null for
    // both.
    if (!backendRequest) throw engine::Error("Server::QueueRequest: not a backend request");
    return QueueRequest(std::move(backendRequest), groupId, std::move(errorCallback),
                        std::move(finishedCallback), std::move(cacheCallback), cacheTimeout, responseTimeout);
}

std::string Server::QueueRequest(std::shared_ptr<Request> request, const std::string& groupId,
                                 ErrorCallback errorCallback, ResponseCallback finishedCallback,
                                 ResponseCallback cacheCallback, int64_t cacheTimeout,
                                 float responseTimeout) {
    if (!request) throw engine::Error("Server::QueueRequest: no request");
    // The offset known now is copied into the request; an answer that changes it later does not
    // alter a call already waiting.
    request->utcOffset = m_lastServerTimeOffset;
    // Without a player id, only a request with forceDoRequest may go out. Player creation depends
    // on this, as it runs before an id exists.
    const bool allowed = request->forceDoRequest || !m_authDetails.authPlayerId.empty();
    const bool frozenOut = m_authDetails.freezeRequests && !request->ignoreFrozenRequestsFlag;

    auto item = std::make_shared<QueueItem>();
    item->creationTimeStamp = BNCore::TimeUtils::GetEpochTimeMills();
    item->uri = AuthPayload::CallUrl(*request, m_baseURI);
    item->request = request;
    item->cacheKey = CreateQueueKey(item->uri, *request);
    item->cacheTimeout = cacheTimeout;
    item->responseTimeout = responseTimeout;
    item->callbacks.push_back(QueueCallbacks{
        std::move(finishedCallback), std::move(errorCallback), std::move(cacheCallback), groupId, {}});
    const std::string key = item->cacheKey;

    if (m_serverCache) {
        if (std::shared_ptr<ResponseObjectHandler> cached = m_serverCache->GetCachedObjectHandler(*item)) {
            request->cachedTimestamp = cached->GetCreationTime();
            cached->SetWriteToDisk(request->cacheToDisk);
            // With a cacheTimeout of 60000, an entry 45000 ms old is fresh and ends the call here,
            // while one 70000 ms old goes to the cache callback and the call is still sent. A
            // frozen-out call takes an entry of whatever age as its final answer, since nothing
            // will be sent for it.
            const bool fresh =
                GetServerAdjustedEpochTimeMills() - cached->GetCreationTime() < cacheTimeout || frozenOut;
            QueueCallbacks& caller = item->callbacks.front();
            if (fresh) {
                item->status = Status::FINISHED;
                // A failure here belongs to the caller of QueueRequest.
                if (caller.finished) caller.finished(cached.get());
                return key;
            }
            try {
                if (caller.cache) caller.cache(cached.get());
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("backend cache callback failed: ") + e.what());
            }
        }
    }
    // The key is returned although nothing was queued. If the cache held nothing either, none of
    // the callbacks runs for this call.
    if (!allowed || frozenOut) return key;

    for (Slot& slot : m_requestQueue) {
        if (slot.key != key) continue;
        // While the earlier call is open, only the callbacks are added: its request, time-outs and
        // place in the queue stand, and the new item is dropped. A closed call is replaced by the
        // new item in the same slot.
        if (IsOpen(slot.item->status)) {
            slot.item->callbacks.push_back(std::move(item->callbacks.front()));
        } else {
            slot.item = item;
        }
        return key;
    }
    m_requestQueue.push_back(Slot{key, item});
    return key;
}

// Returns a copy in queue order. The items are shared, so status changes show through, but the
// list does not follow later changes to the queue.
std::vector<std::shared_ptr<QueueItem>> Server::GetRequestQueue() const {
    std::vector<std::shared_ptr<QueueItem>> items;
    for (const Slot& slot : m_requestQueue) items.push_back(slot.item);
    return items;
}

// Finished and failed items can still be found until CheckQueue empties the queue.
std::shared_ptr<QueueItem> Server::FindQueueItem(const std::string& key) const {
    for (const Slot& slot : m_requestQueue) {
        if (slot.key == key) return slot.item;
    }
    return nullptr;
}

std::shared_ptr<ServerObjectBase> Server::GetObjectFromCache(const std::string& key) const {
    if (!m_serverCache) return nullptr;
    std::shared_ptr<ServerCache::CacheItem> entry = m_serverCache->GetObject(key);
    if (!entry || !entry->objectData) return nullptr;
    entry->objectData->Populate();
    return entry->objectData;
}

int64_t Server::GetServerAdjustedEpochTimeMills() const {
    // The offset is server time minus device time, so adding it turns the device clock into an
    // estimate of the server's.
    return BNCore::TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset;
}

// ---------------------------------------------------------------- the pass and the send

void Server::CheckQueue() {
    m_hasInternet = engine::Reachability::IsReachable();
    // Offline or paused, items keep their status and callbacks and wait for a later pass.
    if (!m_hasInternet || m_queuePaused || m_requestQueue.empty()) return;
    bool attempted = false;
    // A snapshot: sending changes no slot, but a failing send must not disturb the walk.
    for (const std::shared_ptr<QueueItem>& item : GetRequestQueue()) {
        if (!IsSendable(item->status)) continue;
        attempted = true;
        try {
            AuthRequest(item);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("backend request not sent: ") + e.what());
        }
    }
    // The queue is emptied only as a whole, on a pass that finds nothing to send and nothing in
    // progress. Until then closed items keep their slots, where a new call of the same key can
    // replace them.
    if (attempted) return;
    const bool inProgress = std::any_of(m_requestQueue.begin(), m_requestQueue.end(), [](const Slot& slot) {
        return slot.item->status == Status::IN_PROGRESS;
    });
    if (!inProgress) m_requestQueue.clear();
}

void Server::AuthRequest(const std::shared_ptr<QueueItem>& item) {
    Request& request = *item->request;
    // Prepared anew at each send, so a repeat uses the current address and auth details. If this
    // throws, the status is unchanged and the next pass tries the item again.
    const PreparedCall call = AuthPayload::Prepare(request, m_baseURI, m_authDetails);
    item->uri = AuthPayload::CallUrl(request, m_baseURI);
    std::shared_ptr<HTTP::Request> exchange =
        call.body ? std::make_shared<HTTP::Request>(call.method, call.url, *call.body)
                  : std::make_shared<HTTP::Request>(call.method, call.url);
    if (!call.jsonContentType) exchange->headers = HTTP::HeaderMap();
    // Must come before the time-out and the send: both the Timeout routine and the answer ignore
    // an item that is not IN_PROGRESS.
    item->status = Status::IN_PROGRESS;
    if (item->responseTimeout > 0.0f) {
        if (BNCore::CoroutineHelper* host = Host())
            item->timeoutCoroutine = host->Run(Timeout(weak_from_this(), item, item->responseTimeout));
    }
    std::weak_ptr<Server> self = weak_from_this();
    // The callback only starts a routine that does the processing. It holds the server weakly but
    // the item strongly, so the callers' callbacks outlive the queue slot.
    exchange->Send([self, item](HTTP::Request& done) {
        BNCore::CoroutineHelper* host = Host();
        if (!host || self.expired()) return;
        host->Run(ProcessResponseRecieved(self, item, done.shared_from_this()));
    });
}

engine::Routine Server::Timeout(std::weak_ptr<Server> server, std::shared_ptr<QueueItem> item,
                                float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    std::shared_ptr<Server> self = server.lock();
    if (!self || item->status != Status::IN_PROGRESS) co_return;
    // Set before the callbacks run, so an answer arriving later is ignored, and a callback that
    // queues the same call again gets a new item instead of joining this one.
    item->status = Status::TIMEOUT;
    for (const QueueCallbacks& caller : item->callbacks) {
        try {
            if (caller.error)
                caller.error(
                    BNCore::ServerError(ErrorTable(REQUEST_TIMEOUT, "Max specified timeout reached")));
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("backend error callback failed: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- answers

engine::Routine Server::ProcessResponseRecieved(std::weak_ptr<Server> server, std::shared_ptr<QueueItem> item,
                                                std::shared_ptr<HTTP::Request> exchange) {
    std::shared_ptr<Server> self = server.lock();
    // A timed-out item has had its answer; anything still arriving for it is late.
    if (!self || item->status != Status::IN_PROGRESS) co_return;
    const long status = exchange->response->Status();
    const std::string message = exchange->response->Message();
    const std::string body = exchange->response->Text();
    // True means the item has been finished, failed or put back for another send, so its body
    // needs no decoding.
    if (self->HandleBeforeDecoding(item, status, body)) co_return;
    self.reset();  // not held across the decodes: the server may go meanwhile

    // Both decodes run on worker threads; the inner "response" text only when the outer body is a
    // table without "message" that carries it as text.
    // The tasks are named locals: GCC 12 may destroy a capturing temporary of a co_await twice.
    auto outer = std::make_shared<JsonValue>();
    auto innerText = std::make_shared<std::optional<std::string>>();
    auto inner = std::make_shared<JsonValue>();
    const std::function<void()> decodeOuter = [outer, innerText, body] {
        *outer = JSON::JsonDecode(body);
        const JsonTable* table = outer->TryGet<JsonTable>();
        if (table == nullptr || table->Contains("message")) return;
        const JsonValue* response = table->Find("response");
        if (response && response->IsString()) *innerText = response->AsString();
    };
    // The double dereference relies on innerText holding a text, which is checked before this task
    // is started.
    const std::function<void()> decodeInner = [inner, innerText] { *inner = JSON::JsonDecode(**innerText); };
    co_await BNCore::WaitForThreadedTask(decodeOuter);
    // Started only after the outer decode has been awaited, because that task is what fills
    // innerText.
    if (innerText->has_value()) co_await BNCore::WaitForThreadedTask(decodeInner);
    self = server.lock();
    // Checked again because the item may have timed out, or the server gone, while the workers
    // were decoding.
    if (!self || item->status != Status::IN_PROGRESS) co_return;
    self->ProcessDecodedBody(item, status, message, *outer, innerText->has_value() ? inner.get() : nullptr);
}

bool Server::HandleBeforeDecoding(const std::shared_ptr<QueueItem>& item, long status,
                                  const std::string& body) {
    const bool backendCall = IsMirelRequest(*item->request);
    if (backendCall && m_queuePaused) {
        RetryQueueItem(item, true);
        return true;
    }
    if (backendCall) return CheckServerKnownErrors(item, status, body);
    // A call outside the backend is judged by its HTTP status alone. Its finished callback
    // receives null in place of a handler and has to cope with that.
    if (CheckStatusCodeSuccess(status)) {
        item->status = Status::FINISHED;
        for (const QueueCallbacks& caller : item->callbacks) {
            try {
                if (caller.finished) caller.finished(nullptr);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("backend finished callback failed: ") + e.what());
            }
        }
    } else {
        QueueItemError(item, ErrorTable(static_cast<int32_t>(status), std::nullopt));
    }
    return true;
}

// Expects an outer table whose "response" text decodes to a table with "status", "resources" and
// an optional "time". The checks run from the outside in, and each one that fails ends the item,
// so later steps can rely on the earlier ones.
void Server::ProcessDecodedBody(const std::shared_ptr<QueueItem>& item, long status,
                                const std::string& message, const JsonValue& outer, const JsonValue* inner) {
    const JsonTable* table = outer.TryGet<JsonTable>();
    if (table == nullptr) {
        QueueItemError(item, ErrorTable(static_cast<int32_t>(status), message));
        return;
    }
    if (table->Contains("message")) {
        // The code comes from the body's own "status" here, not from the HTTP status; a missing or
        // unusable one becomes NO_CODE_RETURNED.
        QueueItemError(item, ErrorTable(IntMember(*table, "status").value_or(NO_CODE_RETURNED),
                                        TextMember(*table, "message")));
        return;
    }
    const JsonTable* answer = inner ? inner->TryGet<JsonTable>() : nullptr;
    if (answer == nullptr) {
        // "response" missing or not JSON text of a table: an answer the client cannot read.
        QueueItemError(item, ErrorTable(static_cast<int32_t>(status), message));
        return;
    }
    const JsonValue* statusValue = answer->Find("status");
    const JsonValue* resourcesValue = answer->Find("resources");
    if (!statusValue || !statusValue->IsObject() || !resourcesValue || !resourcesValue->IsObject()) {
        EndWithoutCallback(item);
        return;
    }
    // Taken from successes and failures alike, and before delivery, so callbacks already see the
    // new offset. A server time of 1000500 against a device time of 1000000 gives 500.
    if (const JsonValue* time = answer->Find("time")) {
        if (std::optional<int64_t> serverTime = time->ToInt64())
            m_lastServerTimeOffset = *serverTime - BNCore::TimeUtils::GetEpochTimeMills();
    }
    const JsonTable& innerStatus = statusValue->AsObject();
    const JsonTable& resources = resourcesValue->AsObject();
    const int32_t code = innerStatus.Contains("code")
                             ? IntMember(innerStatus, "code").value_or(NO_CODE_RETURNED)
                             : NO_CODE_RETURNED;
    // This is the code inside the answer. The HTTP status was looked at earlier and plays no part
    // in this choice.
    if (CheckStatusCodeSuccess(code)) {
        Deliver(item, resources);
        return;
    }
    if (code == NOTHING) {
        EndWithoutCallback(item);
        return;
    }
    JsonTable error = ErrorTable(code, TextMember(innerStatus, "message"));
    // Error callbacks also get the resources, so they can read whatever the backend sent with the
    // refusal.
    error.Set("resources", JsonValue(resources));
    QueueItemError(item, std::move(error));
}

void Server::Deliver(const std::shared_ptr<QueueItem>& item, const JsonTable& resources) {
    try {
        DeliverSuccess(item, resources);
    } catch (const std::exception& e) {
        // An answer whose records cannot be read is a failed call, not one that never ends.
        QueueItemError(item, ErrorTable(NO_CODE_RETURNED, std::string("Unreadable answer: ") + e.what()));
    }
}

void Server::DeliverSuccess(const std::shared_ptr<QueueItem>& item, const JsonTable& resources) {
    // Set before the callbacks run: a callback that queues the same call again then gets a new
    // item. Were this one still open, the new caller would be added to the very list being walked
    // below.
    item->status = Status::FINISHED;
    const Request& request = *item->request;
    std::shared_ptr<ResponseObjectHandler> handler;
    // The identity the backend just issued is kept whatever follows: a freeze must not throw away
    // a player id and signing key that exist only in this answer.
    if (IsPlayerCreation(request)) {
        handler = m_serverCache->CreateObjectHandler(resources, *item);
        // Saved only when both the id and a non-empty key are present; an incomplete answer leaves
        // the stored identity alone.
        if (handler->GetObjectId() && handler->GetCreationKey() && !handler->GetCreationKey()->empty())
            SaveNewPlayerCreatedAuthDetails(*handler);
    }
    ShouldFreezeRequests(resources);
    // The freeze is updated just above, so the answer that starts one is itself held back: its
    // item is finished, but its callbacks do not run unless the request ignores freezes.
    if (m_authDetails.freezeRequests && !request.ignoreFrozenRequestsFlag) return;
    // The cached copy of the object this call depended on is dropped before the new answer is
    // turned into a handler.
    if (item->dependantObject) {
        if (std::optional<std::string> id = item->dependantObject->GetObjectID())
            m_serverCache->RemoveObject(*id);
    }
    if (!handler) handler = m_serverCache->CreateObjectHandler(resources, *item);
    if (request.hitCacheSearch && request.hitCacheSearch->includeInServerResponse)
        handler->SearchCache(request.hitCacheSearch, request.helperCacheSearch);
    // Each callback is guarded separately, so one that throws does not keep the answer from the
    // callers after it.
    for (const QueueCallbacks& caller : item->callbacks) {
        try {
            if (caller.finished) caller.finished(handler.get());
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("backend finished callback failed: ") + e.what());
        }
    }
}

void Server::EndWithoutCallback(const std::shared_ptr<QueueItem>& item) {
    // Out of IN_PROGRESS, so the queue can empty and later calls of the same key are sent again.
    item->status = Status::ERROR;
}

// Returns true when the status alone settles the item, and false when the body has to be decoded.
// Items that are put back keep their callbacks and are answered by a later send; those ended here
// get no callback.
bool Server::CheckServerKnownErrors(const std::shared_ptr<QueueItem>& item, long status,
                                    const std::string& body) {
    switch (status) {
        case 0:
            // No status and no body means there is nothing to read, so the call is repeated. With
            // a body, decoding decides.
            if (!body.empty()) return false;
            RetryQueueItem(item, true);
            return true;
        case PROCESSING:
            PauseFor(PROCESSING_PAUSE_SECONDS);
            RetryQueueItem(item, true);
            return true;
        case LIVE_REDIRECT_ERROR:
            // Each redirect moves one step, LIVE to UAT and UAT to STAGING, and further ones stay
            // where they are. The item is then repeated in the new environment.
            if (m_currentEnviroment == ServerEnviromentID::LIVE) {
                SetEnvironment(ServerEnviromentID::UAT);
            } else if (m_currentEnviroment == ServerEnviromentID::UAT) {
                SetEnvironment(ServerEnviromentID::STAGING);
            } else {
                SetEnvironment(m_currentEnviroment);
            }
            RetryQueueItem(item, true);
            return true;
        case VERSION_ERROR:
            m_queuePaused = true;
            // Exchanges already in flight may answer 426 too: the player is asked once.
            if (IDelegate* scene = Delegate(); scene && !m_upgradePopupShown) {
                if (const engine::GameObject* popup = scene->GetForceUpgradePopUp()) {
                    // Stays false when no popup could be shown, so a later answer of this kind can
                    // try again.
                    m_upgradePopupShown = BNCore::PopUpBase::ShowPopup<BNCore::PopUpBase>(popup) != nullptr;
                }
            }
            EndWithoutCallback(item);
            return true;
        case MAINTENANCE_ERROR:
        case SOFT_SERVER_MAINTENANCE:
            m_queuePaused = true;
            RetryQueueItem(item, true);
            return true;
        case LOCKED:
            m_queuePaused = true;
            EndWithoutCallback(item);
            return true;
        default:
            return false;
    }
}

void Server::PauseFor(double seconds) {
    m_queuePaused = true;
    // Each timed pause takes a new number, and its routine lifts the pause only if that number is
    // still the latest. With two 10 second pauses started at 0 and 4, the first wakes at 10 and
    // does nothing, and the second resumes the queue at 14.
    const uint64_t serial = ++m_pauseSerial;
    if (BNCore::CoroutineHelper* host = Host()) host->Run(Unpause(weak_from_this(), serial, seconds));
}

engine::Routine Server::Unpause(std::weak_ptr<Server> server, uint64_t pauseSerial, double seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    std::shared_ptr<Server> self = server.lock();
    // A pause for the rest of the run (or a newer timed one) came since: it stands.
    if (self && self->m_pauseSerial == pauseSerial) self->m_queuePaused = false;
}

void Server::RetryQueueItem(const std::shared_ptr<QueueItem>& item, bool forced) {
    // Forced retries and items with a dependantObject are not held to MAX_RETRIES, though they are
    // still counted. REPEAT only marks the item; the send happens on the next pass that is allowed
    // to run.
    if (forced || item->numRetries < MAX_RETRIES || item->dependantObject) {
        item->status = Status::REPEAT;
        ++item->numRetries;
        return;
    }
    QueueItemError(item, ErrorTable(NETWORK_LOSS, "Max retries exceeded"));
}

void Server::QueueItemError(const std::shared_ptr<QueueItem>& item, JsonTable error) {
    // Closed before the callbacks run, for the same reason as in DeliverSuccess: a caller may
    // queue the call again from its error callback.
    item->status = Status::ERROR;
    const BNCore::ServerError table(std::move(error));
    for (const QueueCallbacks& caller : item->callbacks) {
        try {
            if (caller.error) caller.error(table);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("backend error callback failed: ") + e.what());
        }
    }
}

void Server::ShouldFreezeRequests(const JsonTable& resources) {
    const JsonValue* extra = resources.Find("extra_data");
    // Worked out afresh from each delivered answer, so one without the key lifts an earlier
    // freeze. The presence of "freeze_requests" counts, not its value.
    m_authDetails.freezeRequests =
        extra && extra->IsObject() && extra->AsObject().Contains("freeze_requests");
}

// ---------------------------------------------------------------- lifecycle

void Server::WriteOutCache(bool threaded) {
    if (m_serverCache) m_serverCache->WriteOutSerializeCache(threaded);
}

void Server::DoOnApplicationPause(bool pause) {
    // Only going into the background does anything here; on return the regular tick carries on.
    if (!pause) return;
    WriteOutCache(false);
    // Gives waiting calls a pass at once instead of leaving them to the next tick.
    CheckQueue();
}

}  // namespace BNServer
