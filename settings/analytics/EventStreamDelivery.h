#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/WorldService.h"
#include "settings/analytics/ExponentialRetry.h"

namespace engine {
class World;
}

namespace BNCore {
class ServerError;
}

namespace BNAnalytics {

// Posts event batches through the backend client's queue and sees them delivered. The stream is
// judged by HTTP status alone: a batch that meets no connection (status 0) or a server failure
// (500-599) stays in the queue, held back from sending, and is sent again after 5, 15, 35 and then
// every 60 s; while it waits it is one of the queue's unfinished requests, so each write of the
// backend cache file keeps it for the next run. Any other failure (a 4xx, a 204, a redirect) is
// final: the batch is dropped and the drop logged. One per run, in the engine world.
class EventStreamDelivery : public engine::WorldService {
public:
    explicit EventStreamDelivery(engine::World&) {}
    static EventStreamDelivery& Get();

    // Queues one batch body as a POST to `url` (no auth block, JSON content). False when there is
    // no backend client to queue it.
    bool Post(const std::string& url, std::string body);
    // Gives the stream batches the backend client put back into its queue from its cache file the
    // same delivery rules (they came back without a caller).
    void AdoptRequeuedBatches();

    // Batches waiting for their next attempt.
    std::size_t HeldCount() const;
    // The retry state of a batch by its queue key (tests).
    const ExponentialRetry* RetryOf(const std::string& key) const;

private:
    struct Pending {
        std::unique_ptr<ExponentialRetry> retry;
    };

    void Attach(const std::string& key);
    void OnFinished(const std::string& key);
    void OnError(const std::string& key, const BNCore::ServerError& error);
    // Holds a queued batch back for its next delay; false when the queue no longer has it.
    bool Hold(const std::string& key);
    void Release(const std::string& key);
    static engine::Routine CountDown(std::string key);

    std::map<std::string, Pending> m_pending;
};

}  // namespace BNAnalytics
