#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/FieldCodec.h"
#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// The consent switches ("gdpr"). Every document carries this record: a document without the key
// keeps these defaults.
class GDPR : public BNServer::ServerRecord<GDPR> {
public:
    // The countries where consent applies, in their fixed order.
    static const std::vector<std::string>& DefaultEuCountries();

    GDPR();
    static void AddMappings(BNServer::MappingBuilder<GDPR>& m);

    bool enabled = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    bool allowNoConsent = false;
    // An empty list in the document means no country is in the EU; a missing key keeps the
    // defaults.
    std::optional<std::vector<std::string>> euCountries;
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int32_t showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0.0f;
    float interstitialGlobalCoolDownNoConsentMultiplier = 1.0f;
    std::string privacyPolicyLink;
};

}  // namespace BNGameSettings

namespace BNServer {

// The "gdpr" record reads like any nested record, except that an explicit empty "euCountries"
// array empties the list (a nested record otherwise keeps an array field on an empty array).
template <>
struct FieldCodec<std::shared_ptr<BNGameSettings::GDPR>, void> {
    using Slot = std::shared_ptr<BNGameSettings::GDPR>;
    static void ReadRecord(Slot& slot, const JsonValue& value);
    static void ReadField(Slot& field, const JsonValue& value, bool) { ReadRecord(field, value); }
    static bool ReadMapValue(Slot& slot, const JsonValue& value) {
        ReadRecord(slot, value);
        return true;
    }
    static void ReadArrayItem(Slot& slot, const JsonValue& item, bool) {
        slot = std::make_shared<BNGameSettings::GDPR>();
        ReadRecord(slot, item);
    }
    static JsonValue Write(const Slot& field, bool onlyUploadable) {
        return field ? JsonValue(field->GenerateHashTable(onlyUploadable)) : JsonValue(JsonTable{});
    }
};

}  // namespace BNServer
