/*
 * Supplies the GDPR record's default country list, its key table and the reader that fills a
 * shared GDPR slot. A new record starts with the default countries, the reader then parses the
 * document into it, and a last step handles an explicitly empty country list.
 */
#include "settings/remote/GDPR.h"

namespace BNGameSettings {

const std::vector<std::string>& GDPR::DefaultEuCountries() {
    // Built once, on the first call, and shared afterwards. It also holds GB and CH, so it is
    // wider than EU membership.
    static const std::vector<std::string> countries = {
        "GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
        "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    return countries;
}

// The record takes its own copy, so editing euCountries leaves the shared defaults alone.
GDPR::GDPR() : euCountries(DefaultEuCountries()) {}

void GDPR::AddMappings(BNServer::MappingBuilder<GDPR>& m) {
    m.AddMapping("enabled", &GDPR::enabled)
        .AddMapping("bootsRequired", &GDPR::bootsRequired)
        .AddMapping("sessionsRequired", &GDPR::sessionsRequired)
        .AddMapping("allowNoConsent", &GDPR::allowNoConsent)
        .AddMapping("euCountries", &GDPR::euCountries)
        .AddMapping("useAltText", &GDPR::useAltText)
        .AddMapping("nativeRating", &GDPR::nativeRating)
        .AddMapping("useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp)
        .AddMapping("showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX)
        .AddMapping("isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen)
        .AddMapping("isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen)
        .AddMapping("isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose)
        .AddMapping("gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer)
        .AddMapping("interstitialGlobalCoolDownNoConsentMultiplier",
                    &GDPR::interstitialGlobalCoolDownNoConsentMultiplier)
        .AddMapping("privacyPolicyLink", &GDPR::privacyPolicyLink);
}

}  // namespace BNGameSettings

namespace BNServer {

void FieldCodec<std::shared_ptr<BNGameSettings::GDPR>, void>::ReadRecord(Slot& slot, const JsonValue& value) {
    const JsonTable& table = detail::TableOrEmpty(value);
    // A record already in the slot is reused, so other holders of the pointer see the new values.
    if (!slot) slot = std::make_shared<BNGameSettings::GDPR>();
    slot->SetResponseData(table);
    slot->ParseResponseInternal(table, false);
    // The document says "no country" with an empty list; only a real, empty array means that.
    const JsonValue* countries = table.Find("euCountries");
    const JsonList* list = countries != nullptr ? countries->TryGet<JsonList>() : nullptr;
    // This has to follow the parse so that its result stands. With the key missing, list is null
    // and the countries stay as the parse left them; with [] the list is empty and they are
    // cleared.
    if (list != nullptr && list->empty()) slot->euCountries = std::vector<std::string>{};
    slot->SetPopulated(true);
}

}  // namespace BNServer
