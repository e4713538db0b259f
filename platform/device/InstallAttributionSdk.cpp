/*
 * Follows the initialise, start and stop state of the attribution service and records what the
 * game hands over. Events are kept only after Initialise and then Start, and while no Stop(true)
 * is in force. Answers take two routes: request responses go straight out through
 * m_requestResponse, the other results through PostResult as world messages to the object named at
 * Initialise.
 */
#include "platform/device/InstallAttributionSdk.h"

#include <random>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

// "<epoch ms>-<19 digits>", the shape of the id an attribution service gives an install.
std::string MakeInstallId() {
    std::random_device seed;
    std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed());
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = std::to_string(WallClock::Current()->NowEpochMs()) + "-";
    // Drawing one digit at a time keeps leading zeros, so the part after the dash has the same
    // length in each id.
    for (int i = 0; i < 19; ++i) id.push_back(static_cast<char>('0' + digit(random)));
    return id;
}

}  // namespace

InstallAttributionSdk::InstallAttributionSdk(World& world) : m_world(world) {}

InstallAttributionSdk& InstallAttributionSdk::Get() {
    return World::Require().Service<InstallAttributionSdk>();
}

void InstallAttributionSdk::Initialise(const InstallAttributionConfig& config, std::string callbackObject) {
    // Checked before any member changes, so a throw leaves an earlier initialisation as it was.
    if (config.developerKey.empty()) throw Error("install attribution: the developer key is missing");
    m_config = config;
    m_callbackObject = std::move(callbackObject);
    // A repeated initialisation keeps the id already made. The started and stopped flags and the
    // start count also stay as they are.
    if (m_installId.empty()) m_installId = MakeInstallId();
    m_initialised = true;
    Log::Info("install attribution: initialised");
}

void InstallAttributionSdk::SetCustomerUserId(std::string id) {
    m_customerUserId = std::move(id);
}

void InstallAttributionSdk::Start() {
    if (!m_initialised) {
        Log::Warning("install attribution: start before initialisation ignored");
        return;
    }
    // m_stopped isn't touched here: after Stop(true) a start is counted, yet events are still
    // dropped until Stop(false).
    m_started = true;
    ++m_startCount;
    Log::Info("install attribution: started");
}

void InstallAttributionSdk::Stop(bool stopped) {
    m_stopped = stopped;
    Log::Info(stopped ? "install attribution: stopped" : "install attribution: resumed");
}

void InstallAttributionSdk::SendEvent(std::string name, std::map<std::string, std::string> values) {
    // Comes before the state test, so an empty name throws even when the event would have been
    // dropped.
    if (name.empty()) throw Error("install attribution: an event needs a name");
    if (!m_initialised || !m_started || m_stopped) {
        Log::Warning("install attribution: event '" + name + "' dropped (" +
                     (m_stopped ? "stopped" : "not started") + ")");
        return;
    }
    m_events.push_back({std::move(name), std::move(values)});
}

void InstallAttributionSdk::WriteLog(std::string_view method, std::string_view text) {
    std::string line;
    line.append(method).append(": ").append(text);
    Log::Info("install attribution log: " + line);
    m_logLines.push_back(std::move(line));
}

nlohmann::json InstallAttributionSdk::CallbackTextToTable(std::string_view text) {
    // The last argument turns parse exceptions off. Broken text comes back as a discarded value,
    // which the test below handles together with valid JSON that isn't an object, such as "[1]".
    nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        Log::Warning("install attribution: callback text is not a JSON object");
        return nlohmann::json::object();
    }
    return table;
}

void InstallAttributionSdk::RaiseRequestResponse(int statusCode, const std::string& description) {
    m_requestResponse.Send(statusCode, description);
}

void InstallAttributionSdk::PostResult(const char* method, std::string text) {
    // A result raised before Initialise, or after one with an empty object name, ends here because
    // there is no object to address.
    if (m_callbackObject.empty()) {
        Log::Warning(std::string("install attribution: ") + method + " has no callback object");
        return;
    }
    m_world.PostMessage(m_callbackObject, method, std::move(text));
}

}  // namespace engine
