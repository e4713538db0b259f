/*
 * Pins down how a settings document in JSON becomes typed records. Most tests parse a short text
 * and compare fields, above all where a key is missing, null, empty or of the wrong kind, since
 * those cases decide whether a built-in default survives. Others cover which document may replace
 * a cached one, and the conversion of an upgrade record to another module's type. The last loads
 * the shipped document through its asset, the route that also needs the types registered by the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "backend/json/JSON.h"
#include "platform/engine/Resources.h"
#include "settings/remote/GameSettingsRecords.h"
#include "settings/remote/GameSettingsScriptable.h"
#include "settings/remote/RemoteSettingsTypes.h"
#include "tests/support/TestWorld.h"

using BNGameSettings::GameSettings;
using BNGameSettings::GameSettingsScriptable;

namespace {

// Reads the whole document from text, with no asset or cache involved.
std::shared_ptr<GameSettings> Parse(const std::string& json) {
    return GameSettingsScriptable::ParseDocument(json);
}

// ToUpgradeMirror is a template over this type, so the names and types of the fields it fills must
// match; a renamed field there would not compile.
struct UpgradeMirror {  // the shape of the economy's mirror
    struct Cost {
        bool exponential = false;
        bool quadratic = false;
        int64_t initialValue = 0;
        float increaseValue = 0.0f;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
        bool forceUpgradeOnHint = true;
        int32_t freeUpgradeAfterUpgradingChance = 100;
    };
    struct Value {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0.0f, increaseValue = 0.0f, maxValue = -1.0f, decay = 0.0f;
    };
    struct DecaySettings {
        float minValue = 0.0f, maxValue = 0.0f, decay = 0.0f;
        bool enabled = false;
    };
    struct LevelCapSettings {
        bool isCapped = false, cappedInternal = false;
        int32_t maxLevel = 0;
    };
    Cost cost;
    Value value;
    // Optional, so an upgrade without a level cap differs from one whose cap record is present but
    // switched off. The same holds for the decay settings.
    std::optional<LevelCapSettings> levelCapSettings;
    std::optional<DecaySettings> decaySettings;
    bool freeUpgradeAfterUpgrading = false;
    int32_t order = -1;
};

}  // namespace

class GameSettingsDocument : public TestWorld {
protected:
    // The asset loader finds GameSettingsScriptable by its type name, which must be registered
    // first.
    GameSettingsDocument() { BNGameSettings::RegisterRemoteSettingsTypes(); }
};

TEST_F(GameSettingsDocument, ADocumentWithOnlyItsGameIdKeepsTheBuiltInRecords) {
    const auto settings = Parse(R"({"gameID":"rotharvester"})");
    ASSERT_TRUE(settings->gdpr);
    ASSERT_TRUE(settings->gdpr->euCountries);
    ASSERT_EQ(settings->gdpr->euCountries->size(), 29u);
    EXPECT_EQ(settings->gdpr->euCountries->front(), "GB");
    EXPECT_EQ(settings->gdpr->euCountries->back(), "AT");
    // Compares the whole list with the built-in one; the size, first and last entries above also
    // pin the order and catch a change to the built-in list itself.
    EXPECT_EQ(*settings->gdpr->euCountries, BNGameSettings::GDPR::DefaultEuCountries());
    EXPECT_EQ(settings->gdpr->showGDPRReminderEveryX, 2);
    EXPECT_FLOAT_EQ(settings->gdpr->interstitialGlobalCoolDownNoConsentMultiplier, 1.0f);
    ASSERT_TRUE(settings->ratingsSettings);
    EXPECT_TRUE(settings->ratingsSettings->native);
    EXPECT_EQ(settings->ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(settings->ratingsSettings->showAfterXGames, 2);
    EXPECT_EQ(settings->abGroup, "default");
    EXPECT_EQ(settings->gameID, "rotharvester");
    // These ten records have no built-in version and stay absent until a document names them, so a
    // reader must test one before using it. The check is joined into one, so a failure does not
    // tell which record appeared.
    EXPECT_FALSE(settings->firehoseSettings || settings->loadGameSettings || settings->gameplaySettings ||
                 settings->appsFlyerAttributionSettings || settings->forceConnectionSettings ||
                 settings->idfaSettings || settings->links || settings->adSettings ||
                 settings->offlineEarningsVideoRewardButton || settings->pushNotificationInfos);
}

TEST_F(GameSettingsDocument, EmptyRecordsKeepTheirDefaultsAndMissingOrNullKeysLeaveFieldsAlone) {
    // An empty object is enough to create a record, which then carries its own defaults. A null
    // value acts like a missing key: abGroup stays "default" and the reminder count stays 2.
    const auto settings = Parse(R"({"loadGameSettings":{}, "idfaSettings":{}, "mutationHistorySettings":{},
        "gameplaySettings":{"cosmeticSettings":{}, "progressRewardSettings":{}, "prizeBoxSettings":{}},
        "gdpr":{"enabled":true, "showGDPRReminderEveryX":null}, "abGroup":null})");
    ASSERT_TRUE(settings->loadGameSettings);
    EXPECT_EQ(settings->loadGameSettings->timeoutOnSubsequentBoots, 1000);
    const auto& idfa = *settings->idfaSettings;
    // This flag starts false, unlike the six checked together below.
    EXPECT_FALSE(idfa.delayGDPRshow);
    EXPECT_TRUE(idfa.enabled && idfa.showOnBoot && idfa.softForceAccept && idfa.showSoftMessage &&
                idfa.useBrenloStyleOnSoft && idfa.showOnOldOS);
    EXPECT_EQ(settings->mutationHistorySettings->defaultTimeOut, 10);
    EXPECT_EQ(settings->mutationHistorySettings->defaultPositiveMutationsCount, 10);
    const auto& gameplay = *settings->gameplaySettings;
    EXPECT_EQ(gameplay.cosmeticSettings->unlockEveryLevel, 3);
    EXPECT_EQ(gameplay.cosmeticSettings->timeBeforeMissOutShown, 1000);
    EXPECT_TRUE(gameplay.progressRewardSettings->equipAfterRV);
    EXPECT_FLOAT_EQ(gameplay.prizeBoxSettings->prizeOrderScalar, 1.0f);
    // Creating gameplaySettings does not create the records inside it; tournamentSettings was not
    // named and stays absent.
    EXPECT_FALSE(gameplay.tournamentSettings);
    EXPECT_TRUE(settings->gdpr->enabled);
    EXPECT_EQ(settings->gdpr->showGDPRReminderEveryX, 2) << "null keeps the default";
    // The gdpr record was present in the text but its country list was not, so naming a record
    // does not clear the fields it leaves out.
    EXPECT_EQ(settings->gdpr->euCountries->size(), 29u) << "a missing list keeps the defaults";
    EXPECT_EQ(settings->abGroup, "default");
}

TEST_F(GameSettingsDocument, AnEmptyCountryListMeansNoCountryAndNumbersWiden) {
    // An empty list is a real value and replaces the 29 defaults with none, which is different
    // from leaving the key out.
    const auto empty =
        Parse(R"({"gdpr":{"euCountries":[]}, "loadGameSettings":{"timeoutOnSubsequentBoots":1500}})");
    ASSERT_TRUE(empty->gdpr->euCountries);
    EXPECT_TRUE(empty->gdpr->euCountries->empty());
    // The plain JSON number 1500 must arrive in a 64-bit field unchanged.
    EXPECT_EQ(empty->loadGameSettings->timeoutOnSubsequentBoots, int64_t{1500});

    const auto notAList = Parse(R"({"gdpr":{"euCountries":"GB"}})");
    EXPECT_EQ(notAList->gdpr->euCountries->size(), 29u) << "a value that is not a list changes nothing";
    // A given list replaces the defaults and is not added to them: two countries remain, not 31.
    const auto some = Parse(R"({"gdpr":{"euCountries":["FR","DE"]}})");
    EXPECT_EQ(*some->gdpr->euCountries, (std::vector<std::string>{"FR", "DE"}));
}

TEST_F(GameSettingsDocument, NestedListsOfRecordsAreRead) {
    // Several JSON keys differ from the fields they fill: customEventsSettings goes to
    // customEventSettings, crossPromotionGlobalSettings to crossPromotionSettings,
    // imageBackupDisplayTime to ambientImageBackupDisplayTime and analyticsSampling to
    // analitycsSamplingSettings. Renaming a field must leave its key alone.
    const auto settings = Parse(R"({"appsFlyerAttributionSettings":{"systemDisableAfterHours":24,
        "customEventsSettings":[{"eventName":"af_level_achieved","enabled":true},{"enabled":true}]},
        "gameplaySettings":{"tournamentSettings":{"tournaments":[{"tournamentClientID":"t1","numberOfRounds":3}]},
        "objectCustomisationSettings":{"categoryData":[{"clientID":"hats","itemData":[{"clientID":"cap","price":7}]}]}},
        "crossPromotionGlobalSettings":{"imageBackupDisplayTime":5}, "analyticsSampling":{"samplingLists":[{"isWhiteList":true}]}})");
    const auto& attribution = *settings->appsFlyerAttributionSettings;
    EXPECT_EQ(attribution.systemDisableAfterHours, 24);
    ASSERT_EQ(attribution.customEventSettings->size(), 2u);
    EXPECT_EQ((*attribution.customEventSettings)[0]->eventName, "af_level_achieved");
    // The second entry has no eventName. It is still kept, with an empty name, so positions in the
    // list match those in the document.
    EXPECT_TRUE((*attribution.customEventSettings)[1]->eventName.empty());
    const auto& tournament = *(*settings->gameplaySettings->tournamentSettings->tournaments)[0];
    EXPECT_EQ(tournament.tournamentClientID, "t1");
    EXPECT_EQ(tournament.numberOfRounds, 3);
    const auto& category = *(*settings->gameplaySettings->objectCustomisationSettings->categoryData)[0];
    EXPECT_EQ((*category.itemData)[0]->price, 7);
    EXPECT_EQ(settings->crossPromotionSettings->ambientImageBackupDisplayTime, 5);
    EXPECT_TRUE((*settings->analitycsSamplingSettings->samplingLists)[0]->isWhiteList);
}

TEST_F(GameSettingsDocument, OnlyThisGamesNewerDocumentReplacesACachedOne) {
    const auto cached = Parse(R"({"gameID":"rotharvester","updated_on":100})");
    struct Case {
        const char* json;
        bool newer;
    };
    // Two conditions must both hold: the same gameID, compared with case, and a strictly later
    // time. Against the cached 100, 101 wins and an equal 100 does not. A missing or different
    // gameID loses even at 5000.
    const Case cases[] = {
        {R"({"gameID":"rotharvester","updated_on":101})", true},
        {R"({"gameID":"rotharvester","updated_on":100})", false},
        {R"({"gameID":"rotharvester","updated_on":99})", false},
        {R"({"updated_on":5000})", false},
        {R"({"gameID":"other","updated_on":5000})", false},
        {R"({"gameID":"Rotharvester","updated_on":5000})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.json)->IsNewer(cached.get()), c.newer) << c.json;
        // The cache asks while only the document keys have been read.
        GameSettings partial;
        // With false the nested records are left unread. The answer must be the same as for a full
        // parse, so IsNewer may rest only on the keys read at this stage.
        partial.ParseResponse(BNServer::JSON::JsonDecode(c.json).AsObject(), false);
        EXPECT_EQ(partial.IsNewer(cached.get()), c.newer) << "partly read: " << c.json;
    }
}

TEST_F(GameSettingsDocument, AnUpgradeRecordConvertsToTheEconomysMirror) {
    auto record = std::make_shared<GameSettings::UpgradeSettings>();
    // Passing true reads the nested records as well, which the cost, value and level cap checks
    // below need.
    record->ParseResponse(BNServer::JSON::JsonDecode(R"({"cost":{"initialValue":50,"increaseValue":1.5},
        "value":{"maxValue":9.0}, "levelCapSettings":{"isCapped":true,"maxLevel":20}, "order":4})")
                              .AsObject(),
                          true);
    const auto mirror = BNGameSettings::ToUpgradeMirror<UpgradeMirror>(*record);
    EXPECT_EQ(mirror.cost.initialValue, 50);
    EXPECT_FLOAT_EQ(mirror.cost.increaseValue, 1.5f);
    // Neither this flag nor the chance of 100 is in the text, so the defaults must come through
    // the conversion.
    EXPECT_TRUE(mirror.cost.forceUpgradeOnHint);
    EXPECT_EQ(mirror.cost.freeUpgradeAfterUpgradingChance, 100);
    EXPECT_FLOAT_EQ(mirror.value.maxValue, 9.0f);
    ASSERT_TRUE(mirror.levelCapSettings);
    EXPECT_EQ(mirror.levelCapSettings->maxLevel, 20);
    // The text has no decay settings, and the conversion must leave them absent instead of making
    // an empty record.
    EXPECT_FALSE(mirror.decaySettings);
    EXPECT_EQ(mirror.order, 4);
}

TEST_F(GameSettingsDocument, TheShippedDefaultDocumentLoadsThroughItsAsset) {
    // The shipped files, copied into this test's assets folder.
    const char* shipped = std::getenv("RH_ASSETS");
    // Stops here when the variable is unset, as building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(shipped, nullptr);
    // Both files are copied because the asset refers to its document by path, in the way the
    // broken asset below does with its gameSettings field.
    for (const char* file :
         {"Settings/DefaultGameSettings.json", "Settings/GameSettingsScriptable.asset.json"}) {
        std::ifstream in(std::string(shipped) + "/Resources/" + file);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        WriteAsset(std::string("Resources/") + file, text.str());
    }
    const auto asset = engine::Resources::Load<GameSettingsScriptable>("Settings/GameSettingsScriptable");
    ASSERT_TRUE(asset);
    const auto settings = asset->GetGameSettings();
    EXPECT_EQ(settings->objectType, "game");
    EXPECT_EQ(settings->objectID, "settings");
    EXPECT_EQ(settings->gameID, "rotharvester");
    EXPECT_GT(settings->updatedOn, 0);
    ASSERT_TRUE(settings->firehoseSettings);
    EXPECT_TRUE(settings->firehoseSettings->enabled);
    // Shared pointers compare by address, so this shows two separate objects: a reader that
    // changes its settings does not affect the next one.
    EXPECT_NE(asset->GetGameSettings(), settings) << "each reader gets its own copy";

    // Valid JSON, but a list where an object is expected. The asset must then fail to load as a
    // whole, and the logged error must name the document's path.
    WriteAsset("Resources/Settings/Broken.json", "[1, 2]");
    WriteAsset("Resources/Settings/BrokenAsset.asset.json",
               R"({"type": "GameSettingsScriptable", "fields": {"gameSettings": "Settings/Broken"}})");
    EXPECT_FALSE(engine::Resources::Load<GameSettingsScriptable>("Settings/BrokenAsset"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Settings/Broken"));
}
