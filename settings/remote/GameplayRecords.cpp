// Key tables of the game's feature tuning records.
#include "settings/remote/GameplaySettings.h"

namespace BNGameSettings {

// Unlike GameSettings, this record adds no base document keys, so its table starts with the ones
// below. For {"gameplaySettings": {"prizeBoxSettings": {"giveKeyEveryX": 3}}}, the outer
// document's table matches the first key, this one the second and the PrizeBoxSettings table the
// third.
void GameSettings::GameplaySettings::AddMappings(BNServer::MappingBuilder<GameplaySettings>& m) {
    using S = GameplaySettings;
    m.AddMapping("repeatLastXLevels", &S::repeatLastXLevels)
        .AddMapping("prizeBoxSettings", &S::prizeBoxSettings)
        .AddMapping("cosmeticSettings", &S::cosmeticSettings)
        .AddMapping("progressRewardSettings", &S::progressRewardSettings)
        .AddMapping("objectCustomisationSettings", &S::objectCustomisationSettings)
        .AddMapping("tournamentSettings", &S::tournamentSettings);
    // Called last on the same builder, so keys added there sit at the same level of the document
    // as those above.
    GameplayAddMappings(m);
}

// Adds no keys at present, but AddMappings already calls it, so a mapping placed here takes effect
// without further wiring.
void GameSettings::GameplaySettings::GameplayAddMappings(BNServer::MappingBuilder<GameplaySettings>&) {}

void GameSettings::PrizeBoxSettings::AddMappings(BNServer::MappingBuilder<PrizeBoxSettings>& m) {
    using S = PrizeBoxSettings;
    // "cosmeticUnlockOrder" is also a key of CosmeticSettings and "adLocation" one of
    // ProgressRewardSettings. Each record fills its own field, so setting one leaves its namesake
    // alone.
    m.AddMapping("giveKeyEveryX", &S::giveKeyEveryX)
        .AddMapping("prizeOrder", &S::prizeOrder)
        .AddMapping("cosmeticUnlockOrder", &S::cosmeticUnlockOrder)
        .AddMapping("adLocation", &S::adLocation)
        .AddMapping("timeBeforeNoThanksAppears", &S::timeBeforeNoThanksAppears)
        .AddMapping("forceCosmeticAfterX", &S::forceCosmeticAfterX)
        .AddMapping("repeatLastXPrizeOrder", &S::repeatLastXPrizeOrder)
        .AddMapping("enabled", &S::enabled)
        .AddMapping("repeatLastCosmeticUnlockOrder", &S::repeatLastCosmeticUnlockOrder)
        .AddMapping("prizeOrderScalar", &S::prizeOrderScalar);
}

void GameSettings::CosmeticSettings::AddMappings(BNServer::MappingBuilder<CosmeticSettings>& m) {
    using S = CosmeticSettings;
    // This "cosmeticUnlockOrder" is read directly under "cosmeticSettings"; the one under
    // "prizeBoxSettings" does not reach it.
    m.AddMapping("cosmeticUnlockOrder", &S::cosmeticUnlockOrder)
        .AddMapping("cosmeticPurchasableOrder", &S::cosmeticPurchasableOrder)
        .AddMapping("cosmeticPurchasablePriceOrder", &S::cosmeticPurchasablePriceOrder)
        .AddMapping("unlockEveryLevel", &S::unlockEveryLevel)
        .AddMapping("timeBeforeMissOutShown", &S::timeBeforeMissOutShown);
}

void GameSettings::ProgressRewardSettings::AddMappings(BNServer::MappingBuilder<ProgressRewardSettings>& m) {
    using S = ProgressRewardSettings;
    // Near matches with the prize box keys are easy to mix up: the switch here is "isEnabled",
    // there "enabled", and the delay here is "timeBeforeNoThanksShown", there
    // "timeBeforeNoThanksAppears".
    m.AddMapping("progressTowardsRewardDefault", &S::progressTowardsRewardDefault)
        .AddMapping("progressTowardsRewardOverride", &S::progressTowardsRewardOverride)
        .AddMapping("fillLerpTime", &S::fillLerpTime)
        .AddMapping("isEnabled", &S::isEnabled)
        .AddMapping("useRewardAd", &S::useRewardAd)
        .AddMapping("adLocation", &S::adLocation)
        .AddMapping("timeBeforeNoThanksShown", &S::timeBeforeNoThanksShown)
        .AddMapping("allowAnotherRewardUnlock", &S::allowAnotherRewardUnlock)
        .AddMapping("stillLockedContinueTime", &S::stillLockedContinueTime)
        .AddMapping("equipAfterRV", &S::equipAfterRV);
}

void GameSettings::ObjectCustomisationSettings::AddMappings(
    BNServer::MappingBuilder<ObjectCustomisationSettings>& m) {
    using S = ObjectCustomisationSettings;
    // "progressRewardList" belongs inside this record and is separate from
    // "progressRewardSettings", which sits one level up in the GameplaySettings table.
    m.AddMapping("categoryData", &S::categoryData).AddMapping("progressRewardList", &S::progressRewardList);
}

void GameSettings::ObjectCustomisationServerCategoryData::AddMappings(
    BNServer::MappingBuilder<ObjectCustomisationServerCategoryData>& m) {
    using S = ObjectCustomisationServerCategoryData;
    // Categories and items both use the key "clientID", each for a field of its own, so the
    // nesting decides which one a value fills.
    m.AddMapping("clientID", &S::clientID)
        .AddMapping("itemData", &S::itemData)
        .AddMapping("randomUnlockPrices", &S::randomUnlockPrices);
}

void GameSettings::ObjectCustomisationItemServerData::AddMappings(
    BNServer::MappingBuilder<ObjectCustomisationItemServerData>& m) {
    using S = ObjectCustomisationItemServerData;
    // The price here belongs to a single item, while "randomUnlockPrices" is a key of the category
    // table.
    m.AddMapping("clientID", &S::clientID)
        .AddMapping("price", &S::price)
        .AddMapping("isRewardVideo", &S::isRewardVideo)
        .AddMapping("isDefault", &S::isDefault)
        .AddMapping("isRandomUnlock", &S::isRandomUnlock);
}

void GameSettings::TournamentSettings::AddMappings(BNServer::MappingBuilder<TournamentSettings>& m) {
    using S = TournamentSettings;
    // The active switch and the reset index sit beside "tournaments", so they are set once for the
    // record and not per Tournament.
    m.AddMapping("tournamentIsActive", &S::tournamentIsActive)
        .AddMapping("tournamentResetIndex", &S::tournamentResetIndex)
        .AddMapping("tournaments", &S::tournaments);
}

void GameSettings::Tournament::AddMappings(BNServer::MappingBuilder<Tournament>& m) {
    using S = Tournament;
    // The identifier key is "tournamentClientID" here; a plain "clientID", as the customisation
    // records use, matches nothing in this table.
    m.AddMapping("tournamentClientID", &S::tournamentClientID)
        .AddMapping("playersEliminatedPerRound", &S::playersEliminatedPerRound)
        .AddMapping("playerStartAmount", &S::playerStartAmount)
        .AddMapping("numberOfRounds", &S::numberOfRounds);
}

}  // namespace BNGameSettings
