#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"
#include "platform/engine/RoutineHandle.h"

namespace BNServer {

class ServerObjectBase;

enum class QueueStatus : int32_t {
    NEW_REQUEST = 0,
    IN_PROGRESS = 1,
    CANCELED = 2,
    TIMEOUT = 3,
    ERROR = 4,
    REPEAT = 5,
    FINISHED = 6,
    REFRESH = 7,
};

// One caller of a queued call (several merge into one item).
struct QueueCallbacks {
    BNCore::IServer::ResponseCallback finished;
    BNCore::IServer::ErrorCallback error;
    BNCore::IServer::ResponseCallback cache;
    std::string group;
    std::function<void(float)> progress;  // never called
};

// One queued call.
class QueueItem {
public:
    int64_t creationTimeStamp = 0;
    QueueStatus status = QueueStatus::NEW_REQUEST;
    std::string uri;  // rebuilt at each send for backend calls
    std::shared_ptr<Request> request;
    std::shared_ptr<ServerObjectBase> dependantObject;  // none for every call of this game
    float responseTimeout = -1.0f;                      // seconds; 0 or less: none
    int64_t cacheTimeout = 0;                           // milliseconds
    std::string cacheKey;
    int32_t numRetries = 0;
    std::vector<QueueCallbacks> callbacks;
    engine::RoutineHandle timeoutCoroutine;
    JsonTable options;  // nothing reads it
    bool sessionAvailable = false;
    int32_t timeoutRetryCount = 0;
    bool showPopupForErrors = false;
    bool ditchRequestIfCanceled = false;
};

}  // namespace BNServer
