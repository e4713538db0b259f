/*
 * Gives analytics parameters as types rather than strings. The key literal and value type are
 * template arguments, so an alias costs nothing until GetParameterType builds the shared object
 * that callers then use through the BaseParameterType interface. Two aliases with the same key and
 * value type would be one type and share one object. An alias does not always reveal its key:
 * GameBundleId carries "bundle_id" and GameSecretHash carries "hash". Generic parameters take a
 * slot number and a value type instead of a literal, and GenericParameter0 to GenericParameter4
 * fix the slot at compile time.
 */
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/analytics/AnalyticParameter.h"
#include "settings/analytics/AnalyticValue.h"

namespace BNAnalytics {

// The analytics parameters: one class per parameter, each giving its snake_case key and the one
// value type it accepts. Events set and read values through these classes only, so a key is never
// misspelt and a value of another type never reaches the wire.
class AnalyticParameterTypes {
public:
    // The class is only a scope for the aliases, nested classes and static functions. Deleting the
    // constructor stops objects of it being made, while the nested parameter classes keep
    // constructors of their own and are created normally.
    AnalyticParameterTypes() = delete;

    using BaseParameterType = AnalyticParameterType;

    // The parameters, in class-name order.
    using AppActionAccepted = AnalyticParameter<"app_action_accepted", AnalyticValueType::BOOL>;
    using AppActionContext = AnalyticParameter<"app_action_context", AnalyticValueType::TEXT>;
    using AppActionId = AnalyticParameter<"app_action_id", AnalyticValueType::TEXT>;
    using AppActionType = AnalyticParameter<"app_action_type", AnalyticValueType::TEXT>;
    using AppActionValue = AnalyticParameter<"app_action_value", AnalyticValueType::INT>;
    using AppAdBidUsd = AnalyticParameter<"app_ad_bid_usd", AnalyticValueType::DOUBLE>;
    using AppAdContext = AnalyticParameter<"app_ad_context", AnalyticValueType::TEXT>;
    using AppAdCountry = AnalyticParameter<"app_ad_country", AnalyticValueType::TEXT>;
    using AppAdCurrency = AnalyticParameter<"app_ad_currency", AnalyticValueType::TEXT>;
    using AppAdData = AnalyticParameter<"app_ad_data", AnalyticValueType::TEXT>;
    using AppAdGroupId = AnalyticParameter<"app_ad_group_id", AnalyticValueType::TEXT>;
    using AppAdGroupName = AnalyticParameter<"app_ad_group_name", AnalyticValueType::TEXT>;
    using AppAdGroupPriority = AnalyticParameter<"app_ad_group_priority", AnalyticValueType::INT>;
    using AppAdGroupType = AnalyticParameter<"app_ad_group_type", AnalyticValueType::TEXT>;
    using AppAdId = AnalyticParameter<"app_ad_id", AnalyticValueType::TEXT>;
    using AppAdImpressionId = AnalyticParameter<"app_ad_impression_id", AnalyticValueType::TEXT>;
    using AppAdImpressionsCount = AnalyticParameter<"app_ad_impressions_count", AnalyticValueType::INT>;
    using AppAdLoadTime = AnalyticParameter<"app_ad_load_time", AnalyticValueType::FLOAT>;
    using AppAdLocation = AnalyticParameter<"app_ad_location", AnalyticValueType::TEXT>;
    using AppAdMopubJson = AnalyticParameter<"app_ad_mopub_json", AnalyticValueType::TEXT>;
    using AppAdNetworkName = AnalyticParameter<"app_ad_network_name", AnalyticValueType::TEXT>;
    using AppAdNetworkPlacementId = AnalyticParameter<"app_ad_network_placement_id", AnalyticValueType::TEXT>;
    using AppAdNoFill = AnalyticParameter<"app_ad_no_fill", AnalyticValueType::BOOL>;
    using AppAdPartitionIndex = AnalyticParameter<"app_ad_partition_index", AnalyticValueType::INT>;
    using AppAdPrecision = AnalyticParameter<"app_ad_precision", AnalyticValueType::TEXT>;
    using AppAdProvider = AnalyticParameter<"app_ad_provider", AnalyticValueType::TEXT>;
    using AppAdPublisherRevenue = AnalyticParameter<"app_ad_publisher_revenue", AnalyticValueType::DOUBLE>;
    using AppAdSimulation = AnalyticParameter<"app_ad_simulation", AnalyticValueType::BOOL>;
    using AppAdStackCount = AnalyticParameter<"app_ad_stack_count", AnalyticValueType::INT>;
    using AppAdStageIndex = AnalyticParameter<"app_ad_stage_index", AnalyticValueType::INT>;
    using AppAdType = AnalyticParameter<"app_ad_type", AnalyticValueType::TEXT>;
    using AppAdUniqueId = AnalyticParameter<"app_ad_unique_id", AnalyticValueType::TEXT>;
    using AppAdUnitFormat = AnalyticParameter<"app_ad_unit_format", AnalyticValueType::TEXT>;
    using AppAdUnitId = AnalyticParameter<"app_ad_unit_id", AnalyticValueType::TEXT>;
    using AppAdUnitName = AnalyticParameter<"app_ad_unit_name", AnalyticValueType::TEXT>;
    using AppAdValue = AnalyticParameter<"app_ad_value", AnalyticValueType::INT>;
    using AppAdVersion = AnalyticParameter<"app_ad_version", AnalyticValueType::TEXT>;
    using AppAttributionContext = AnalyticParameter<"app_attribution_context", AnalyticValueType::TEXT>;
    using AppAttributionCummulative =
        AnalyticParameter<"app_attribution_cummulative", AnalyticValueType::DOUBLE>;
    using AppAttributionType = AnalyticParameter<"app_attribution_type", AnalyticValueType::TEXT>;
    using AppAttributionValue = AnalyticParameter<"app_attribution_value", AnalyticValueType::DOUBLE>;
    using AppCampaignBid = AnalyticParameter<"app_campaign_bid", AnalyticValueType::DOUBLE>;
    using AppCampaignId = AnalyticParameter<"app_campaign_id", AnalyticValueType::TEXT>;
    using AppCampaignImpressionIndex =
        AnalyticParameter<"app_campaign_impression_index", AnalyticValueType::INT>;
    using AppCampaignLtv = AnalyticParameter<"app_campaign_ltv", AnalyticValueType::DOUBLE>;
    using AppCampaignProbability = AnalyticParameter<"app_campaign_probability", AnalyticValueType::FLOAT>;
    using AppCampaignTenjinCampaignName =
        AnalyticParameter<"app_campaign_tenjin_campaign_name", AnalyticValueType::TEXT>;
    using AppCampaignType = AnalyticParameter<"app_campaign_type", AnalyticValueType::TEXT>;
    using AppCreativeId = AnalyticParameter<"app_creative_id", AnalyticValueType::TEXT>;
    using AppCreativeTargetGameId = AnalyticParameter<"app_creative_target_game_id", AnalyticValueType::TEXT>;
    using AppInstallId = AnalyticParameter<"app_install_id", AnalyticValueType::TEXT>;
    using AppSessionId = AnalyticParameter<"app_session_id", AnalyticValueType::TEXT>;
    using AppUserLtv = AnalyticParameter<"app_user_ltv", AnalyticValueType::DOUBLE>;
    using EventInfoCreated = AnalyticParameter<"event_info_created", AnalyticValueType::LONG>;
    using EventInfoSubmitted = AnalyticParameter<"event_info_submitted", AnalyticValueType::LONG>;
    using EventInfoTimezoneOffset = AnalyticParameter<"event_info_timezone_offset", AnalyticValueType::INT>;
    using EventInfoType = AnalyticParameter<"event_info_type", AnalyticValueType::TEXT>;
    using EventJoinId = AnalyticParameter<"event_join_id", AnalyticValueType::TEXT>;
    using GameAdvertiserId = AnalyticParameter<"game_advertiser_id", AnalyticValueType::TEXT>;
    using GameAppsflyerId = AnalyticParameter<"game_appsflyer_id", AnalyticValueType::TEXT>;
    using GameBootCount = AnalyticParameter<"game_boot_count", AnalyticValueType::INT>;
    using GameBundleId = AnalyticParameter<"bundle_id", AnalyticValueType::TEXT>;
    using GameCurrencyAdjustment = AnalyticParameter<"game_currency_adjustment", AnalyticValueType::LONG>;
    using GameCurrencyBalance = AnalyticParameter<"game_currency_balance", AnalyticValueType::LONG>;
    using GameCurrencyContext = AnalyticParameter<"game_currency_context", AnalyticValueType::TEXT>;
    using GameCurrencyType = AnalyticParameter<"game_currency_type", AnalyticValueType::TEXT>;
    using GameDeviceCountry = AnalyticParameter<"game_device_country", AnalyticValueType::TEXT>;
    using GameDeviceModel = AnalyticParameter<"game_device_model", AnalyticValueType::TEXT>;
    using GameDeviceOs = AnalyticParameter<"game_device_os", AnalyticValueType::TEXT>;
    using GameDevicePlatform = AnalyticParameter<"game_device_platform", AnalyticValueType::TEXT>;
    using GameDeviceProcessorType = AnalyticParameter<"game_device_processor_type", AnalyticValueType::TEXT>;
    using GameDeviceScreenDpi = AnalyticParameter<"game_device_screen_dpi", AnalyticValueType::FLOAT>;
    using GameDeviceScreenHeight = AnalyticParameter<"game_device_screen_height", AnalyticValueType::INT>;
    using GameDeviceScreenSize = AnalyticParameter<"game_device_screen_size", AnalyticValueType::FLOAT>;
    using GameDeviceScreenWidth = AnalyticParameter<"game_device_screen_width", AnalyticValueType::INT>;
    using GameDeviceSystemMemory = AnalyticParameter<"game_device_system_memory", AnalyticValueType::INT>;
    using GameDeviceType = AnalyticParameter<"game_device_type", AnalyticValueType::TEXT>;
    using GameDeviceVersion = AnalyticParameter<"game_device_version", AnalyticValueType::TEXT>;
    using GameInfoId = AnalyticParameter<"game_info_id", AnalyticValueType::TEXT>;
    using GameItemContext = AnalyticParameter<"game_item_context", AnalyticValueType::TEXT>;
    using GameItemType = AnalyticParameter<"game_item_type", AnalyticValueType::TEXT>;
    using GameItemValue = AnalyticParameter<"game_item_value", AnalyticValueType::INT>;
    using GameLevelContext = AnalyticParameter<"game_level_context", AnalyticValueType::TEXT>;
    using GameLevelId = AnalyticParameter<"game_level_id", AnalyticValueType::TEXT>;
    using GameLevelType = AnalyticParameter<"game_level_type", AnalyticValueType::TEXT>;
    using GameLevelValue = AnalyticParameter<"game_level_value", AnalyticValueType::INT>;
    using GameLoadDuration = AnalyticParameter<"game_load_duration", AnalyticValueType::FLOAT>;
    using GameMlName = AnalyticParameter<"game_ml_name", AnalyticValueType::TEXT>;
    using GameMlQuestion = AnalyticParameter<"game_ml_question", AnalyticValueType::TEXT>;
    using GameMlTreatmentGroup = AnalyticParameter<"game_ml_treatment_group", AnalyticValueType::TEXT>;
    using GameMlValue = AnalyticParameter<"game_ml_value", AnalyticValueType::TEXT>;
    using GamePlayerId = AnalyticParameter<"game_player_id", AnalyticValueType::TEXT>;
    using GameSecretHash = AnalyticParameter<"hash", AnalyticValueType::TEXT>;
    using GameSegmentId = AnalyticParameter<"game_segment_id", AnalyticValueType::TEXT>;
    using GameSessionId = AnalyticParameter<"game_session_id", AnalyticValueType::TEXT>;
    using GameSettingsDuration = AnalyticParameter<"game_settings_duration", AnalyticValueType::FLOAT>;
    using GameSettingsReceived = AnalyticParameter<"game_settings_received", AnalyticValueType::BOOL>;
    using GameStageBalance = AnalyticParameter<"game_stage_balance", AnalyticValueType::INT>;
    using GameStageContext = AnalyticParameter<"game_stage_context", AnalyticValueType::TEXT>;
    using GameStageCount = AnalyticParameter<"game_stage_count", AnalyticValueType::INT>;
    using GameStageDistance = AnalyticParameter<"game_stage_distance", AnalyticValueType::FLOAT>;
    using GameStageDuration = AnalyticParameter<"game_stage_duration", AnalyticValueType::FLOAT>;
    using GameStageEnvObjectCount = AnalyticParameter<"game_stage_env_object_count", AnalyticValueType::INT>;
    using GameStageEnvObjectDamage =
        AnalyticParameter<"game_stage_env_object_damage", AnalyticValueType::INT>;
    using GameStageEnvObjectHealth =
        AnalyticParameter<"game_stage_env_object_health", AnalyticValueType::INT>;
    using GameStageEnvObjectId = AnalyticParameter<"game_stage_env_object_id", AnalyticValueType::TEXT>;
    using GameStageEnvObjectType = AnalyticParameter<"game_stage_env_object_type", AnalyticValueType::TEXT>;
    using GameStageId = AnalyticParameter<"game_stage_id", AnalyticValueType::TEXT>;
    using GameStageItem = AnalyticParameter<"game_stage_item", AnalyticValueType::TEXT>;
    using GameStageOutcome = AnalyticParameter<"game_stage_outcome", AnalyticValueType::TEXT>;
    using GameStagePlayerObjectCount =
        AnalyticParameter<"game_stage_player_object_count", AnalyticValueType::INT>;
    using GameStagePlayerObjectDamage =
        AnalyticParameter<"game_stage_player_object_damage", AnalyticValueType::INT>;
    using GameStagePlayerObjectHealth =
        AnalyticParameter<"game_stage_player_object_health", AnalyticValueType::INT>;
    using GameStagePlayerObjectId = AnalyticParameter<"game_stage_player_object_id", AnalyticValueType::TEXT>;
    using GameStagePlayerObjectType =
        AnalyticParameter<"game_stage_player_object_type", AnalyticValueType::TEXT>;
    using GameStagePosition = AnalyticParameter<"game_stage_position", AnalyticValueType::INT>;
    using GameStageProgression = AnalyticParameter<"game_stage_progression", AnalyticValueType::FLOAT>;
    using GameStageRewardId = AnalyticParameter<"game_stage_reward_id", AnalyticValueType::TEXT>;
    using GameStageRewardType = AnalyticParameter<"game_stage_reward_type", AnalyticValueType::TEXT>;
    using GameStageRewardUsed = AnalyticParameter<"game_stage_reward_used", AnalyticValueType::BOOL>;
    using GameStageScore = AnalyticParameter<"game_stage_score", AnalyticValueType::INT>;
    using GameStageType = AnalyticParameter<"game_stage_type", AnalyticValueType::TEXT>;
    using GameStageValue = AnalyticParameter<"game_stage_value", AnalyticValueType::INT>;
    using GameVendorId = AnalyticParameter<"game_vendor_id", AnalyticValueType::TEXT>;

    // Generic parameter `index` of a value type: "generic_<index>_<int|float|bool|string>", with
    // "unkown" in place of the type word for the other types (long, double). It accepts exactly its
    // value type.
    class GenericParameter : public BaseParameterType {
    public:
        // Takes the slot and value type at run time; the numbered subclasses below supply both.
        // The key must be settled here, because nothing else in the class changes m_name. For
        // example, slot 2 with FLOAT is "generic_2_float". Note the word for TEXT: the key says
        // "string", whereas AnalyticValueTypeName says "text", so the two spellings are not
        // interchangeable.
        GenericParameter(int index, AnalyticValueType type);
        // Returns a view into this object's own string, without copying. The view lasts only as
        // long as the parameter does, so one taken from a temporary GenericParameter dangles at
        // the end of the statement. Taken from the GetParameterType instance, it stays usable
        // until static objects are destroyed at exit.
        std::string_view Name() const override { return m_name; }
        // Comparable directly with TypeOf(value), since both use the variant index. A parameter of
        // type LONG answers 2, while a value holding int32_t gives 1, so the two do not match even
        // though the number would fit.
        AnalyticValueType Type() const override { return m_type; }
        // The slot number alone, so a caller that needs it does not have to parse it out of the
        // key text.
        int Index() const { return m_index; }

    private:
        // Members are initialised in declaration order, whatever order a constructor's initialiser
        // list uses. The index and type stand before m_name so that both are already set if the
        // name is built from them; moving m_name up would break such an initialiser.
        int m_index;
        // Comes from ValueTypeOf<T>() when the object is one of the numbered subclasses, so it
        // agrees with the template argument of that class.
        AnalyticValueType m_type;
        // Owned storage for the key. A named parameter has its key as a literal in its type, but a
        // generic key depends on constructor arguments and needs a string that lives as long as
        // the object, because Name() hands out views of it.
        std::string m_name;
    };

    // Slot 0 for values of type T. Each combination of slot and T is a class of its own, so
    // GetParameterType keeps a separate object for each: GenericParameter0<int32_t> and
    // GenericParameter0<float> are two objects with the keys "generic_0_int" and
    // "generic_0_float". The subclasses add no state; they only fix the constructor arguments of
    // the base.
    template <class T>
    class GenericParameter0 final : public GenericParameter {
    public:
        // ValueTypeOf<T>() turns the C++ type into the enumerator at compile time, so the slot
        // cannot be paired with a type that disagrees with T. With T = bool the base receives 0
        // and BOOL. Having no parameters is what lets GetParameterType create the object.
        GenericParameter0() : GenericParameter(0, ValueTypeOf<T>()) {}
    };
    // Slot 1. Separate slots let one event carry several generic values of the same type without
    // their keys colliding: an int32_t in slot 0 is "generic_0_int" and one in slot 1 is
    // "generic_1_int".
    template <class T>
    class GenericParameter1 final : public GenericParameter {
    public:
        // T must be exactly one of the six alternatives of AnalyticValue. Any other type, such as
        // const char* or int16_t, stops the build at the static_assert in ValueTypeOf; text has to
        // be given as std::string.
        GenericParameter1() : GenericParameter(1, ValueTypeOf<T>()) {}
    };
    // Slot 2. The class is final, so the slot and type given by its constructor cannot be altered
    // by deriving from it.
    template <class T>
    class GenericParameter2 final : public GenericParameter {
    public:
        // The match on T is exact and ignores no qualifiers: int32_t passes INT, but const int32_t
        // is a different type and does not compile.
        GenericParameter2() : GenericParameter(2, ValueTypeOf<T>()) {}
    };
    // Slot 3. For int64_t and double the key uses the same fallback word, so the two
    // instantiations of one slot share a key text and only Type() tells them apart.
    template <class T>
    class GenericParameter3 final : public GenericParameter {
    public:
        // With T = int64_t the base receives 3 and LONG, and with T = double it receives 3 and
        // DOUBLE. The value type stays precise even where the key's type word does not show it.
        GenericParameter3() : GenericParameter(3, ValueTypeOf<T>()) {}
    };
    // Slot 4, the highest one given a class here. A further slot would follow the same pattern.
    template <class T>
    class GenericParameter4 final : public GenericParameter {
    public:
        // The number passed here, not the one in the class name, is what reaches the base and its
        // key. The two must be kept equal, and each class needs its own number; otherwise two
        // slots would answer to the same key.
        GenericParameter4() : GenericParameter(4, ValueTypeOf<T>()) {}
    };

    // The shared instance of a parameter class, made on first use and kept for the process (the
    // instances are immutable, so every world and thread may share them).
    template <class P>
    static const P& GetParameterType() {
        // Every P has its own static, constructed by the first call for that P. The language makes
        // this initialisation thread-safe: threads that arrive together wait until one has
        // finished constructing. P must have a usable default constructor, so
        // GenericParameter2<int32_t> works here but GenericParameter itself, which needs an index
        // and a type, does not.
        static const P s_pooled;
        // Returns a reference to the one object, so repeated calls for the same P give the same
        // address and a caller may keep the pointer. It must not be deleted, and it should not be
        // used from destructors that run during static destruction, when it may already be gone.
        return s_pooled;
    }

    // Every named parameter above (not the generic ones), in class-name order.
    static const std::vector<const BaseParameterType*>& All();
    // The named parameter with this key, or nullptr.
    static const BaseParameterType* Find(std::string_view key);
};

}  // namespace BNAnalytics
