/*
 * Builds a world in which consent can be tested from boot to backend. The constructor prepares
 * what the manager will read (types, popup template, consent text, settings and a scripted server
 * reply) and starts recording the can-track event. StartConsent then boots the services and
 * creates the manager, so a test changes the device or settings before that call if they should
 * count at start-up. Afterwards Stored reads back what was saved, and ConsentSends extracts from
 * the recorded requests what was sent.
 */
#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketGDPR.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "settings/gdpr/GDPRData.h"
#include "settings/gdpr/GDPREvents.h"
#include "settings/gdpr/GDPRInterface.h"
#include "settings/gdpr/GDPRManager.h"
#include "settings/gdpr/GDPRTypes.h"
#include "settings/remote/GDPR.h"
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

// Consent over the test services: the game's popup template, a consent text of version "1", and a
// record of what GDPRCanTrackEvent said.
class ConsentWorld : public SettingsServicesWorld {
public:
    static constexpr const char* REAL_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";
    static constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";

protected:
    ConsentWorld() {
        // Types are registered before a prefab is loaded, because prefabs name their components by
        // type.
        engine::RegisterUiTypes();
        BNGDPR::RegisterGDPRTypes();
        std::ifstream file(std::string(RH_REPO_ASSETS) + "/Resources/Prefabs/Popups/PopUpGDPR.prefab.json");
        std::stringstream text;
        text << file.rdbuf();
        WriteAsset("Resources/Prefabs/Popups/PopUpGDPR.prefab.json", text.str());
        m_data = std::make_shared<BNGDPR::GDPRData>();
        m_data->version = "1";
        m_data->bodyLinks.push_back(
            {"GDPR.Body", "GDPR.BodyNoTracking", "GDPR.Link", "https://example.com/a"});
        m_data->bodyLinks.push_back(
            {"GDPR.Body2", "GDPR.BodyNoTracking", "GDPR.Link2", "https://example.com/b"});
        // A reference into the live settings document, so a test can still change these values
        // later through m_settings.
        auto& gdpr = *m_settings->document->gdpr;
        gdpr.enabled = true;
        gdpr.bootsRequired = 1;
        gdpr.sessionsRequired = 0;
        gdpr.allowNoConsent = true;
        gdpr.privacyPolicyLink = "https://example.com/privacy";
        // Every request gets this same successful reply. The response field is itself JSON held in
        // a string, hence the escaped quotes.
        m_script->SetHandler([](const engine::ScriptedRequest&) {
            engine::ScriptedReply reply;
            reply.body = R"({"response":"{\"status\":{\"code\":200},\"resources\":{}}"})";
            return reply;
        });
        // Subscribed before a manager exists, so reports raised during its initialisation are
        // recorded too.
        m_heard =
            BNGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe([this](bool can) { m_canTrack.push_back(can); });
    }

    // Boots the services and the consent manager (with the scene hook unless told otherwise).
    // `beforeManager` runs once the save store exists (to store earlier answers).
    BNGDPR::GDPRManager& StartConsent(bool withHook = true, const std::function<void()>& beforeManager = {}) {
        Boot();
        if (beforeManager) beforeManager();
        // The hook object is created and filled even when withHook is false; only the pointer
        // given to Initialise changes. Text and template are set first so that the manager finds
        // them there.
        engine::GameObject* hookObject = engine::GameObject::Create("GDPRInterface");
        m_hook = hookObject->AddComponent<BNGDPR::GDPRInterface>();
        m_hook->m_gdprData = m_data;
        m_hook->m_templateGDPR = engine::Resources::Load<engine::GameObject>("Prefabs/Popups/PopUpGDPR");
        m_manager = std::make_shared<BNGDPR::GDPRManager>();
        m_manager->Initialise(withHook ? m_hook : nullptr, m_device.get());
        // Code that looks the manager up through the umbrella finds it from here on, after it has
        // been initialised.
        BNCore::Umbrella::Instance().InitialiseGDPRUmbrella(m_manager);
        return *m_manager;
    }
    void AddRootCanvas() {
        engine::GameObject* root = engine::GameObject::Create("RootCanvas");
        m_coreUI->canvas = root->AddComponent<engine::Canvas>();
    }
    void Store(const std::string& id, bool agreed, int64_t time) {
        m_save->SetBool(BNCore::BucketGDPR::AGREED, id, agreed);
        m_save->SetLong(BNCore::BucketGDPR::TIME_AGREED, id, time);
    }
    // The default of -1 tells "never stored" apart from a stored refusal, 0, and a stored consent,
    // 1.
    int Stored(const std::string& id) const { return m_save->GetInt(BNCore::BucketGDPR::AGREED, id, -1); }
    // Consent updates the backend received: "<consent_id>=<status>@<device_time>" in order.
    std::vector<std::string> ConsentSends() const {
        std::vector<std::string> sends;
        for (const engine::ScriptedRequest& request : m_script->Requests()) {
            if (request.method != "PUT" || request.url.find("gdpr") == std::string::npos) continue;
            // Looks for consent_list at whatever depth of nested objects it lies, and unpacks
            // strings that hold JSON themselves. It is a std::function because the lambda has to
            // call itself. For example {"data":"{\"consent_list\":[...]}"} is walked as object,
            // string, object.
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
                if (node.is_string()) {
                    // With false as the last argument a parse failure yields a discarded value
                    // instead of an exception, so ordinary text is passed over by the check below.
                    const nlohmann::json inner =
                        nlohmann::json::parse(node.get<std::string>(), nullptr, false);
                    if (inner.is_object() || inner.is_array()) walk(inner);
                } else if (node.is_object()) {
                    if (node.contains("consent_list")) {
                        // An element with consent_id "a", status "b" and device_time 5 becomes
                        // "a=b@5".
                        for (const nlohmann::json& element : node["consent_list"])
                            sends.push_back(element["consent_id"].get<std::string>() + "=" +
                                            element["status"].get<std::string>() + "@" +
                                            std::to_string(element["device_time"].get<int64_t>()));
                        return;
                    }
                    for (const auto& item : node.items()) walk(item.value());
                }
            };
            walk(nlohmann::json::parse(request.body, nullptr, false));
        }
        return sends;
    }

    std::shared_ptr<BNGDPR::GDPRData> m_data;
    // Not owned here: the component belongs to its game object and the pointer is valid only while
    // that object lives.
    BNGDPR::GDPRInterface* m_hook = nullptr;
    std::shared_ptr<BNGDPR::GDPRManager> m_manager;
    std::vector<bool> m_canTrack;
    // Holds the subscription for the fixture's lifetime. Its callback writes to m_canTrack, so it
    // is declared after that vector and destroyed before it.
    engine::Subscription m_heard;
};
