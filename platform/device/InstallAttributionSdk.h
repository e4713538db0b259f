#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/WorldService.h"

namespace engine {

class World;

// What the install-attribution SDK is initialised with; both come from the game's configuration.
struct InstallAttributionConfig {
    std::string developerKey;  // required
    std::string appId;         // may be empty
};

// One event handed to the SDK.
struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> values;
    bool operator==(const AttributionEvent&) const = default;
};

// A recording stand-in of the install-attribution SDK: it takes what the game hands it and
// reports nothing anywhere. Its answers are raised by tests: the request-response notification
// (which counts as the start response) is an event sent at once; conversion-data and app-open
// results are named messages to the callback object given at initialisation (methods
// CONVERSION_DATA_SUCCESS ...), delivered before the next frame's fixed steps.
//
// The developer key, app id and customer user id are never written to the engine log.
class InstallAttributionSdk : public WorldService {
public:
    static constexpr const char* CONVERSION_DATA_SUCCESS = "onConversionDataSuccess";
    static constexpr const char* CONVERSION_DATA_FAIL = "onConversionDataFail";
    static constexpr const char* APP_OPEN_ATTRIBUTION = "onAppOpenAttribution";
    static constexpr const char* APP_OPEN_ATTRIBUTION_FAILURE = "onAppOpenAttributionFailure";

    explicit InstallAttributionSdk(World& world);
    static InstallAttributionSdk& Get();

    // Throws engine::Error for an empty developer key. `callbackObject` names the object whose
    // methods receive the results. A second initialisation replaces the first.
    void Initialise(const InstallAttributionConfig& config, std::string callbackObject);
    // The customer user id (JSON text from the game).
    void SetCustomerUserId(std::string id);
    // Logged and ignored before Initialise.
    void Start();
    // true stops the SDK for the run, false lets it run again.
    void Stop(bool stopped);
    bool IsStopped() const { return m_stopped; }
    // Recorded while initialised, started and not stopped; otherwise dropped with a warning.
    // Throws engine::Error for an empty name.
    void SendEvent(std::string name, std::map<std::string, std::string> values);
    // The SDK's id of this install: made at the first initialisation, empty before.
    const std::string& GetInstallId() const { return m_installId; }
    // A line of the SDK's own log: kept, and echoed to the engine log as information.
    void WriteLog(std::string_view method, std::string_view text);
    // A callback's JSON object text as a table; an empty object (with a warning) for anything else.
    static nlohmann::json CallbackTextToTable(std::string_view text);
    // The request-response notification: status code and description.
    Event<int, const std::string&>& RequestResponse() { return m_requestResponse; }

    // --- the SDK's answers, raised by tests ---
    void RaiseRequestResponse(int statusCode, const std::string& description);
    void RaiseConversionDataSuccess(std::string data) {
        PostResult(CONVERSION_DATA_SUCCESS, std::move(data));
    }
    void RaiseConversionDataFail(std::string error) { PostResult(CONVERSION_DATA_FAIL, std::move(error)); }
    void RaiseAppOpenAttribution(std::string data) { PostResult(APP_OPEN_ATTRIBUTION, std::move(data)); }
    void RaiseAppOpenAttributionFailure(std::string error) {
        PostResult(APP_OPEN_ATTRIBUTION_FAILURE, std::move(error));
    }

    // --- what the game did ---
    bool IsInitialised() const { return m_initialised; }
    bool IsStarted() const { return m_started; }
    int StartCount() const { return m_startCount; }
    const std::string& DeveloperKey() const { return m_config.developerKey; }
    const std::string& AppId() const { return m_config.appId; }
    const std::string& CallbackObject() const { return m_callbackObject; }
    const std::string& CustomerUserId() const { return m_customerUserId; }
    const std::vector<AttributionEvent>& SentEvents() const { return m_events; }
    const std::vector<std::string>& LogLines() const { return m_logLines; }

private:
    void PostResult(const char* method, std::string text);

    World& m_world;
    InstallAttributionConfig m_config;
    std::string m_callbackObject;
    std::string m_customerUserId;
    std::string m_installId;
    bool m_initialised = false;
    bool m_started = false;
    bool m_stopped = false;
    int m_startCount = 0;
    std::vector<AttributionEvent> m_events;
    std::vector<std::string> m_logLines;
    Event<int, const std::string&> m_requestResponse;
};

}  // namespace engine
