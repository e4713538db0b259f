/*
 * Builds the keys of generic parameters and looks up the fixed ones by key. The fixed parameters
 * sit in one list, made on the first call of All and shared by later calls; Find walks that list
 * and compares names. Generic parameters take another path: each is made from an index and a value
 * type, which together form its key, and none is put in the list. A key that Find does not know
 * may therefore still belong to a generic parameter.
 */
#include "settings/analytics/AnalyticParameterTypes.h"

namespace BNAnalytics {

namespace {

// Gives the last part of a generic parameter's key. The word is not always the enumerator's name:
// TEXT becomes "string". The returned views point at string literals, so they stay valid after the
// call. A value type without a case of its own falls to the default word, so adding a case for it
// later changes the keys of its generic parameters.
std::string_view GenericTypeWord(AnalyticValueType type) {
    switch (type) {
        case AnalyticValueType::INT:
            return "int";
        case AnalyticValueType::FLOAT:
            return "float";
        case AnalyticValueType::BOOL:
            return "bool";
        case AnalyticValueType::TEXT:
            return "string";
        default:
            // The word the event stream has always carried for other types, misspelling included:
            // the backend's tables are keyed on it.
            return "unkown";
    }
}

}  // namespace

// The key is built once here from both arguments. Index 3 with FLOAT gives "generic_3_float" and
// index 3 with TEXT gives "generic_3_string", so one index can serve several types under different
// keys. Types that share the default word are told apart by index alone.
AnalyticParameterTypes::GenericParameter::GenericParameter(int index, AnalyticValueType type)
    : m_index(index), m_type(type) {
    // The word is wrapped in a std::string because C++20 has no operator+ that joins a std::string
    // and a string_view.
    m_name = "generic_" + std::to_string(index) + "_" + std::string(GenericTypeWord(type));
}

// Returns a reference to the one shared list, so callers copy nothing and must not delete what the
// pointers refer to.
const std::vector<const AnalyticParameterTypes::BaseParameterType*>& AnalyticParameterTypes::All() {
    // A function-local static is built on the first call, and the language makes that safe when
    // several threads call at once. The list is written by hand: a new fixed parameter has to be
    // added here as well, or Find returns null for its key. Entries are in alphabetical order of
    // their type names, which helps to spot a gap, though the lookup does not depend on it. The
    // addresses are kept for as long as the list lives, so GetParameterType must return a
    // reference to a lasting object, not to a temporary.
    static const std::vector<const BaseParameterType*> s_all = {
        &GetParameterType<AppActionAccepted>(),
        &GetParameterType<AppActionContext>(),
        &GetParameterType<AppActionId>(),
        &GetParameterType<AppActionType>(),
        &GetParameterType<AppActionValue>(),
        &GetParameterType<AppAdBidUsd>(),
        &GetParameterType<AppAdContext>(),
        &GetParameterType<AppAdCountry>(),
        &GetParameterType<AppAdCurrency>(),
        &GetParameterType<AppAdData>(),
        &GetParameterType<AppAdGroupId>(),
        &GetParameterType<AppAdGroupName>(),
        &GetParameterType<AppAdGroupPriority>(),
        &GetParameterType<AppAdGroupType>(),
        &GetParameterType<AppAdId>(),
        &GetParameterType<AppAdImpressionId>(),
        &GetParameterType<AppAdImpressionsCount>(),
        &GetParameterType<AppAdLoadTime>(),
        &GetParameterType<AppAdLocation>(),
        &GetParameterType<AppAdMopubJson>(),
        &GetParameterType<AppAdNetworkName>(),
        &GetParameterType<AppAdNetworkPlacementId>(),
        &GetParameterType<AppAdNoFill>(),
        &GetParameterType<AppAdPartitionIndex>(),
        &GetParameterType<AppAdPrecision>(),
        &GetParameterType<AppAdProvider>(),
        &GetParameterType<AppAdPublisherRevenue>(),
        &GetParameterType<AppAdSimulation>(),
        &GetParameterType<AppAdStackCount>(),
        &GetParameterType<AppAdStageIndex>(),
        &GetParameterType<AppAdType>(),
        &GetParameterType<AppAdUniqueId>(),
        &GetParameterType<AppAdUnitFormat>(),
        &GetParameterType<AppAdUnitId>(),
        &GetParameterType<AppAdUnitName>(),
        &GetParameterType<AppAdValue>(),
        &GetParameterType<AppAdVersion>(),
        &GetParameterType<AppAttributionContext>(),
        &GetParameterType<AppAttributionCummulative>(),
        &GetParameterType<AppAttributionType>(),
        &GetParameterType<AppAttributionValue>(),
        &GetParameterType<AppCampaignBid>(),
        &GetParameterType<AppCampaignId>(),
        &GetParameterType<AppCampaignImpressionIndex>(),
        &GetParameterType<AppCampaignLtv>(),
        &GetParameterType<AppCampaignProbability>(),
        &GetParameterType<AppCampaignTenjinCampaignName>(),
        &GetParameterType<AppCampaignType>(),
        &GetParameterType<AppCreativeId>(),
        &GetParameterType<AppCreativeTargetGameId>(),
        &GetParameterType<AppInstallId>(),
        &GetParameterType<AppSessionId>(),
        &GetParameterType<AppUserLtv>(),
        &GetParameterType<EventInfoCreated>(),
        &GetParameterType<EventInfoSubmitted>(),
        &GetParameterType<EventInfoTimezoneOffset>(),
        &GetParameterType<EventInfoType>(),
        &GetParameterType<EventJoinId>(),
        &GetParameterType<GameAdvertiserId>(),
        &GetParameterType<GameAppsflyerId>(),
        &GetParameterType<GameBootCount>(),
        &GetParameterType<GameBundleId>(),
        &GetParameterType<GameCurrencyAdjustment>(),
        &GetParameterType<GameCurrencyBalance>(),
        &GetParameterType<GameCurrencyContext>(),
        &GetParameterType<GameCurrencyType>(),
        &GetParameterType<GameDeviceCountry>(),
        &GetParameterType<GameDeviceModel>(),
        &GetParameterType<GameDeviceOs>(),
        &GetParameterType<GameDevicePlatform>(),
        &GetParameterType<GameDeviceProcessorType>(),
        &GetParameterType<GameDeviceScreenDpi>(),
        &GetParameterType<GameDeviceScreenHeight>(),
        &GetParameterType<GameDeviceScreenSize>(),
        &GetParameterType<GameDeviceScreenWidth>(),
        &GetParameterType<GameDeviceSystemMemory>(),
        &GetParameterType<GameDeviceType>(),
        &GetParameterType<GameDeviceVersion>(),
        &GetParameterType<GameInfoId>(),
        &GetParameterType<GameItemContext>(),
        &GetParameterType<GameItemType>(),
        &GetParameterType<GameItemValue>(),
        &GetParameterType<GameLevelContext>(),
        &GetParameterType<GameLevelId>(),
        &GetParameterType<GameLevelType>(),
        &GetParameterType<GameLevelValue>(),
        &GetParameterType<GameLoadDuration>(),
        &GetParameterType<GameMlName>(),
        &GetParameterType<GameMlQuestion>(),
        &GetParameterType<GameMlTreatmentGroup>(),
        &GetParameterType<GameMlValue>(),
        &GetParameterType<GamePlayerId>(),
        &GetParameterType<GameSecretHash>(),
        &GetParameterType<GameSegmentId>(),
        &GetParameterType<GameSessionId>(),
        &GetParameterType<GameSettingsDuration>(),
        &GetParameterType<GameSettingsReceived>(),
        &GetParameterType<GameStageBalance>(),
        &GetParameterType<GameStageContext>(),
        &GetParameterType<GameStageCount>(),
        &GetParameterType<GameStageDistance>(),
        &GetParameterType<GameStageDuration>(),
        &GetParameterType<GameStageEnvObjectCount>(),
        &GetParameterType<GameStageEnvObjectDamage>(),
        &GetParameterType<GameStageEnvObjectHealth>(),
        &GetParameterType<GameStageEnvObjectId>(),
        &GetParameterType<GameStageEnvObjectType>(),
        &GetParameterType<GameStageId>(),
        &GetParameterType<GameStageItem>(),
        &GetParameterType<GameStageOutcome>(),
        &GetParameterType<GameStagePlayerObjectCount>(),
        &GetParameterType<GameStagePlayerObjectDamage>(),
        &GetParameterType<GameStagePlayerObjectHealth>(),
        &GetParameterType<GameStagePlayerObjectId>(),
        &GetParameterType<GameStagePlayerObjectType>(),
        &GetParameterType<GameStagePosition>(),
        &GetParameterType<GameStageProgression>(),
        &GetParameterType<GameStageRewardId>(),
        &GetParameterType<GameStageRewardType>(),
        &GetParameterType<GameStageRewardUsed>(),
        &GetParameterType<GameStageScore>(),
        &GetParameterType<GameStageType>(),
        &GetParameterType<GameStageValue>(),
        &GetParameterType<GameVendorId>(),
    };
    return s_all;
}

// Turns a key known only at run time into its parameter, from which the caller can read the
// accepted value type. Callers must be ready for null.
const AnalyticParameterTypes::BaseParameterType* AnalyticParameterTypes::Find(std::string_view key) {
    // A linear scan, with a virtual Name call for each entry it passes; an unknown key costs a
    // walk through the whole list.
    for (const BaseParameterType* parameter : All()) {
        // The whole key must match, case included: "app_ad_type" is not found as "App_Ad_Type" or
        // "app_ad". If two entries had the same key, the earlier one would be returned.
        if (parameter->Name() == key) return parameter;
    }
    return nullptr;
}

}  // namespace BNAnalytics
