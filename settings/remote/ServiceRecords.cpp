// Key tables of the service layer's settings records.
#include "settings/remote/BNIDFASettings.h"
#include "settings/remote/FirehoseSettings.h"
#include "settings/remote/ForceConnectionSettings.h"
#include "settings/remote/Links.h"
#include "settings/remote/LoadGameSettings.h"
#include "settings/remote/WebImageSettings.h"

namespace BNGameSettings {

// Each call ties a document key to a member pointer. The key is a plain string the compiler cannot
// compare with the member, so renaming a member must leave the literal alone.
void FirehoseSettings::AddMappings(BNServer::MappingBuilder<FirehoseSettings>& m) {
    m.AddMapping("enabled", &FirehoseSettings::enabled)
        .AddMapping("countToSend", &FirehoseSettings::countToSend)
        .AddMapping("apiEndPoint", &FirehoseSettings::apiEndPoint)
        .AddMapping("debugMode", &FirehoseSettings::debugMode);
}

// The field bound here is what the splash time-out reader returns, so a change to its unit or type
// reaches the start-up wait.
void LoadGameSettings::AddMappings(BNServer::MappingBuilder<LoadGameSettings>& m) {
    m.AddMapping("timeoutOnSubsequentBoots", &LoadGameSettings::timeoutOnSubsequentBoots);
}

// Fields are bound by key and not by position, so enabled can stand last here although the boot's
// reader passes it first.
void ForceConnectionSettings::AddMappings(BNServer::MappingBuilder<ForceConnectionSettings>& m) {
    m.AddMapping("showAfterXBoots", &ForceConnectionSettings::showAfterXBoots)
        .AddMapping("showAfterXSessions", &ForceConnectionSettings::showAfterXSessions)
        .AddMapping("showAfterXGames", &ForceConnectionSettings::showAfterXGames)
        .AddMapping("enabled", &ForceConnectionSettings::enabled);
}

// The keys repeat the members' mixed capitals, as in delayGDPRshow; copy them exactly when
// editing, because a misspelt key still compiles.
void BNIDFASettings::AddMappings(BNServer::MappingBuilder<BNIDFASettings>& m) {
    m.AddMapping("delayGDPRshow", &BNIDFASettings::delayGDPRshow)
        .AddMapping("enabled", &BNIDFASettings::enabled)
        .AddMapping("showOnBoot", &BNIDFASettings::showOnBoot)
        .AddMapping("softForceAccept", &BNIDFASettings::softForceAccept)
        .AddMapping("showSoftMessage", &BNIDFASettings::showSoftMessage)
        .AddMapping("useBrenloStyleOnSoft", &BNIDFASettings::useBrenloStyleOnSoft)
        .AddMapping("showOnOldOS", &BNIDFASettings::showOnOldOS);
}

// All four members are strings, so swapping two member pointers would still compile and would file
// one address under another's key.
void Links::AddMappings(BNServer::MappingBuilder<Links>& m) {
    m.AddMapping("appstoreIOSURL", &Links::appstoreIOSURL)
        .AddMapping("appstoreAndroidURL", &Links::appstoreAndroidURL)
        .AddMapping("publishingLink", &Links::publishingLink)
        .AddMapping("publishingBannerURI", &Links::publishingBannerURI);
}

// The number goes from this field to the image cache's time-out reader without scaling, so the
// document has to give it in milliseconds: 60000 for one minute.
void WebImageSettings::AddMappings(BNServer::MappingBuilder<WebImageSettings>& m) {
    m.AddMapping("imageCacheTimeout", &WebImageSettings::imageCacheTimeout);
}

}  // namespace BNGameSettings
