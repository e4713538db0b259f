/*
 * Posts event batches through the backend's request queue and decides what happens when one fails.
 * Post queues a batch with callbacks, and AdoptRequeuedBatches attaches the same handling to
 * batches already waiting in the queue. A transient failure parks the queue item while CountDown
 * runs its retry timer, after which Release makes it sendable again; other failures are reported
 * and forgotten. Batches are tracked by their queue key, and callbacks look the service up anew
 * because they may outlive the world.
 */
#include "settings/analytics/EventStreamDelivery.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "backend/queue/QueueItem.h"
#include "backend/queue/Server.h"
#include "backend/requests/CoreServerTypes.h"
#include "backend/requests/Request.h"
#include "core/brenlo/CoroutineHelper.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/utils/VendorID.h"
#include "platform/device/CrashReporter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace BNAnalytics {

namespace {

constexpr const char* ERROR_TEXT = "EventErrorCallback";
// The code logged when the error table carries no integer code.
constexpr int32_t NO_CODE = -2;

// Null also when the server behind the facade is not the queue-based one, since the cast then
// fails.
BNServer::Server* Backend() {
    BNCore::ServerAccess* access = BNCore::Umbrella::Instance().Server();
    return access ? dynamic_cast<BNServer::Server*>(access->GetServer()) : nullptr;
}

// A code that is missing, not an integer or outside the 32-bit range becomes NO_CODE, which
// IsTransient rejects, so such a failure is not retried.
int32_t CodeOf(const BNCore::ServerError& error) {
    const BNCore::JsonValue* code = error.Table().Find("code");
    std::optional<int64_t> wide = code ? code->ToInt64() : std::nullopt;
    if (!wide || *wide < INT32_MIN || *wide > INT32_MAX) return NO_CODE;
    return static_cast<int32_t>(*wide);
}

bool IsTransient(int32_t code) {
    return code == 0 || (code >= 500 && code <= 599);
}

EventStreamDelivery* Current() {
    engine::World* world = engine::World::Current();
    return world ? world->FindService<EventStreamDelivery>() : nullptr;
}

}  // namespace

EventStreamDelivery& EventStreamDelivery::Get() {
    return engine::World::Require().Service<EventStreamDelivery>();
}

// False means the batch was not queued, and no callback will report on it.
bool EventStreamDelivery::Post(const std::string& url, std::string body) {
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    if (!server || !server->GetServer()) return false;
    auto request = std::make_shared<BNServer::Request>();
    request->method = "POST";
    request->urlOverride = url;
    request->requestData.argsString = std::move(body);
    request->saveRequestOnExit = true;
    request->forceDoRequest = true;
    request->retryRequestFromDisk = true;
    request->ignoreFrozenRequestsFlag = true;
    // The key is known once the call is queued; the callbacks never run inside the queueing call.
    auto key = std::make_shared<std::string>();
    // Both callbacks share ownership of the key string, so it outlives this call and they see the
    // value stored below.
    std::optional<std::string> queued = server->AddRequest(
        request, "",
        [key](const BNCore::ServerError& error) {
            if (EventStreamDelivery* self = Current()) self->OnError(*key, error);
        },
        [key](BNCore::ResponseObjectHandler*) {
            if (EventStreamDelivery* self = Current()) self->OnFinished(*key);
        },
        {}, 0, -1.0f);
    if (!queued) return false;
    *key = *queued;
    return true;
}

// Each call appends callbacks without looking for earlier ones, so call it once, before Post adds
// batches of its own.
void EventStreamDelivery::AdoptRequeuedBatches() {
    BNServer::Server* backend = Backend();
    if (!backend) return;
    for (const std::shared_ptr<BNServer::QueueItem>& item : backend->GetRequestQueue()) {
        // A URL override marks the batches; requests without one belong to other callers and keep
        // their own handling.
        if (!item || !item->request || item->request->urlOverride.empty()) continue;
        if (item->status != BNServer::QueueStatus::NEW_REQUEST &&
            item->status != BNServer::QueueStatus::REPEAT)
            continue;
        const std::string key = item->cacheKey;
        BNServer::QueueCallbacks callbacks;
        callbacks.error = [key](const BNCore::ServerError& error) {
            if (EventStreamDelivery* self = Current()) self->OnError(key, error);
        };
        callbacks.finished = [key](BNCore::ResponseObjectHandler*) {
            if (EventStreamDelivery* self = Current()) self->OnFinished(key);
        };
        item->callbacks.push_back(std::move(callbacks));
    }
}

// An entry stays in the map after its wait ends, until the batch finishes or fails for good, so
// only running timers count.
std::size_t EventStreamDelivery::HeldCount() const {
    std::size_t held = 0;
    for (const auto& [key, pending] : m_pending) held += pending.retry && pending.retry->IsRunning() ? 1 : 0;
    return held;
}

// The pointer belongs to the map entry and is valid only until OnFinished or OnError erases it.
const ExponentialRetry* EventStreamDelivery::RetryOf(const std::string& key) const {
    const auto found = m_pending.find(key);
    return found == m_pending.end() ? nullptr : found->second.retry.get();
}

void EventStreamDelivery::OnFinished(const std::string& key) {
    m_pending.erase(key);
}

// A 503 is held for another try; a 404 is dropped and reported at once. A transient failure that
// cannot be held is also dropped and reported.
void EventStreamDelivery::OnError(const std::string& key, const BNCore::ServerError& error) {
    const int32_t code = CodeOf(error);
    if (IsTransient(code) && Hold(key)) return;
    m_pending.erase(key);
    engine::Log::Error(ERROR_TEXT);
    engine::CrashReporter& crash = engine::CrashReporter::Get();
    crash.LogLine(std::string(ERROR_TEXT) + " statusCode: " + std::to_string(code) +
                  ", vendorID: " + BNCore::VendorID::Get());
    crash.LogException(std::string(ERROR_TEXT));
}

bool EventStreamDelivery::Hold(const std::string& key) {
    BNServer::Server* backend = Backend();
    std::shared_ptr<BNServer::QueueItem> item =
        backend && !key.empty() ? backend->FindQueueItem(key) : nullptr;
    BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance();
    if (!item || !host) return false;
    // Unfinished and not sendable: the queue keeps it (and saves it with the cache file) without
    // sending it until the wait is over.
    item->status = BNServer::QueueStatus::IN_PROGRESS;
    // Created on the first failure and reused on later ones, so repeated failures of a batch go
    // through the same retry object.
    Pending& pending = m_pending[key];
    if (!pending.retry)
        pending.retry = std::make_unique<ExponentialRetry>([key] {
            if (EventStreamDelivery* self = Current()) self->Release(key);
        });
    // The timer must be running before the countdown checks it, because CountDown ends as soon as
    // it finds the timer stopped.
    pending.retry->StartRetryTimer();
    host->Run(CountDown(key));
    return true;
}

// Leaves the map entry in place, because it is reached through the retry object which that entry
// owns.
void EventStreamDelivery::Release(const std::string& key) {
    BNServer::Server* backend = Backend();
    std::shared_ptr<BNServer::QueueItem> item = backend ? backend->FindQueueItem(key) : nullptr;
    // Sent again by the queue's next pass; a failure then comes back through OnError.
    if (item && item->status == BNServer::QueueStatus::IN_PROGRESS)
        item->status = BNServer::QueueStatus::REPEAT;
}

// The key is taken by value: the coroutine outlives the call that started it, so a reference could
// dangle.
engine::Routine EventStreamDelivery::CountDown(std::string key) {
    EventStreamDelivery* self = nullptr;
    for (;;) {
        co_await engine::NextFrame{};
        // The service and the entry are looked up again after every frame, since either may have
        // gone during the wait.
        self = Current();
        if (!self) co_return;
        const auto found = self->m_pending.find(key);
        if (found == self->m_pending.end() || !found->second.retry || !found->second.retry->IsRunning())
            co_return;
        // Unscaled time keeps the wait independent of the game's time scale.
        found->second.retry->Update(engine::Time::unscaledDeltaTime());
    }
}

}  // namespace BNAnalytics
