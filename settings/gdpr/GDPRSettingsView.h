#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace BNGDPR {

// What consent reads of the current remote settings document, with the fallbacks it uses when
// there is no document or record.
struct GDPRSettingsView {
    struct Rules {
        bool enabled = false;
        int32_t bootsRequired = 0;
        int32_t sessionsRequired = 0;
        bool allowNoConsent = false;
    };

    // The "gdpr" record's switches (the record's own defaults without a document).
    static Rules PopupRules();
    // "gdpr" "euCountries"; the built-in list when the record leaves it out.
    static std::vector<std::string> EuCountries();
    static std::string PrivacyPolicyLink();
    // "idfaSettings" exists with "enabled" and "delayGDPRshow" both true.
    static bool DelayGDPRShow();
};

// Calls `handler` after each remote settings document arrives.
engine::Subscription SubscribeToSettingsUpdates(std::function<void()> handler);

}  // namespace BNGDPR
