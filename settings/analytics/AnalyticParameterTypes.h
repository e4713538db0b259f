#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/analytics/AnalyticValue.h"

namespace BNAnalytics {

// The analytics parameters: one class per parameter, each giving its snake_case key and the one
// value type it accepts. Events set and read values through these classes only, so a key is never
// misspelt and a value of another type never reaches the wire.
class AnalyticParameterTypes {
public:
    AnalyticParameterTypes() = delete;

    class BaseParameterType {
    public:
        virtual ~BaseParameterType() = default;
        // The key in the event's table (and its JSON).
        virtual std::string_view Name() const = 0;
        // The one value type the parameter accepts.
        virtual AnalyticValueType Type() const = 0;
    };

    // A key as a template argument, so each parameter is a class of its own.
    template <std::size_t N>
    struct Key {
        constexpr Key(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT: implicit on purpose
        char chars[N];
    };

    template <Key KEY, AnalyticValueType TYPE>
    class Parameter final : public BaseParameterType {
    public:
        static constexpr std::string_view NAME{KEY.chars};
        static constexpr AnalyticValueType TYPE_OF_VALUE = TYPE;
        std::string_view Name() const override { return NAME; }
        AnalyticValueType Type() const override { return TYPE; }
    };

    // The parameters, in class-name order.
    using AppActionAccepted = Parameter<"app_action_accepted", AnalyticValueType::BOOL>;
    using AppActionContext = Parameter<"app_action_context", AnalyticValueType::TEXT>;
    using AppActionId = Parameter<"app_action_id", AnalyticValueType::TEXT>;
    using AppActionType = Parameter<"app_action_type", AnalyticValueType::TEXT>;
    using AppActionValue = Parameter<"app_action_value", AnalyticValueType::INT>;
    using AppAdBidUsd = Parameter<"app_ad_bid_usd", AnalyticValueType::DOUBLE>;
    using AppAdContext = Parameter<"app_ad_context", AnalyticValueType::TEXT>;
    using AppAdCountry = Parameter<"app_ad_country", AnalyticValueType::TEXT>;
    using AppAdCurrency = Parameter<"app_ad_currency", AnalyticValueType::TEXT>;
    using AppAdData = Parameter<"app_ad_data", AnalyticValueType::TEXT>;
    using AppAdGroupId = Parameter<"app_ad_group_id", AnalyticValueType::TEXT>;
    using AppAdGroupName = Parameter<"app_ad_group_name", AnalyticValueType::TEXT>;
    using AppAdGroupPriority = Parameter<"app_ad_group_priority", AnalyticValueType::INT>;
    using AppAdGroupType = Parameter<"app_ad_group_type", AnalyticValueType::TEXT>;
    using AppAdId = Parameter<"app_ad_id", AnalyticValueType::TEXT>;
    using AppAdImpressionId = Parameter<"app_ad_impression_id", AnalyticValueType::TEXT>;
    using AppAdImpressionsCount = Parameter<"app_ad_impressions_count", AnalyticValueType::INT>;
    using AppAdLoadTime = Parameter<"app_ad_load_time", AnalyticValueType::FLOAT>;
    using AppAdLocation = Parameter<"app_ad_location", AnalyticValueType::TEXT>;
    using AppAdMopubJson = Parameter<"app_ad_mopub_json", AnalyticValueType::TEXT>;
    using AppAdNetworkName = Parameter<"app_ad_network_name", AnalyticValueType::TEXT>;
    using AppAdNetworkPlacementId = Parameter<"app_ad_network_placement_id", AnalyticValueType::TEXT>;
    using AppAdNoFill = Parameter<"app_ad_no_fill", AnalyticValueType::BOOL>;
    using AppAdPartitionIndex = Parameter<"app_ad_partition_index", AnalyticValueType::INT>;
    using AppAdPrecision = Parameter<"app_ad_precision", AnalyticValueType::TEXT>;
    using AppAdProvider = Parameter<"app_ad_provider", AnalyticValueType::TEXT>;
    using AppAdPublisherRevenue = Parameter<"app_ad_publisher_revenue", AnalyticValueType::DOUBLE>;
    using AppAdSimulation = Parameter<"app_ad_simulation", AnalyticValueType::BOOL>;
    using AppAdStackCount = Parameter<"app_ad_stack_count", AnalyticValueType::INT>;
    using AppAdStageIndex = Parameter<"app_ad_stage_index", AnalyticValueType::INT>;
    using AppAdType = Parameter<"app_ad_type", AnalyticValueType::TEXT>;
    using AppAdUniqueId = Parameter<"app_ad_unique_id", AnalyticValueType::TEXT>;
    using AppAdUnitFormat = Parameter<"app_ad_unit_format", AnalyticValueType::TEXT>;
    using AppAdUnitId = Parameter<"app_ad_unit_id", AnalyticValueType::TEXT>;
    using AppAdUnitName = Parameter<"app_ad_unit_name", AnalyticValueType::TEXT>;
    using AppAdValue = Parameter<"app_ad_value", AnalyticValueType::INT>;
    using AppAdVersion = Parameter<"app_ad_version", AnalyticValueType::TEXT>;
    using AppAttributionContext = Parameter<"app_attribution_context", AnalyticValueType::TEXT>;
    using AppAttributionCummulative = Parameter<"app_attribution_cummulative", AnalyticValueType::DOUBLE>;
    using AppAttributionType = Parameter<"app_attribution_type", AnalyticValueType::TEXT>;
    using AppAttributionValue = Parameter<"app_attribution_value", AnalyticValueType::DOUBLE>;
    using AppCampaignBid = Parameter<"app_campaign_bid", AnalyticValueType::DOUBLE>;
    using AppCampaignId = Parameter<"app_campaign_id", AnalyticValueType::TEXT>;
    using AppCampaignImpressionIndex = Parameter<"app_campaign_impression_index", AnalyticValueType::INT>;
    using AppCampaignLtv = Parameter<"app_campaign_ltv", AnalyticValueType::DOUBLE>;
    using AppCampaignProbability = Parameter<"app_campaign_probability", AnalyticValueType::FLOAT>;
    using AppCampaignTenjinCampaignName = Parameter<"app_campaign_tenjin_campaign_name", AnalyticValueType::TEXT>;
    using AppCampaignType = Parameter<"app_campaign_type", AnalyticValueType::TEXT>;
    using AppCreativeId = Parameter<"app_creative_id", AnalyticValueType::TEXT>;
    using AppCreativeTargetGameId = Parameter<"app_creative_target_game_id", AnalyticValueType::TEXT>;
    using AppInstallId = Parameter<"app_install_id", AnalyticValueType::TEXT>;
    using AppSessionId = Parameter<"app_session_id", AnalyticValueType::TEXT>;
    using AppUserLtv = Parameter<"app_user_ltv", AnalyticValueType::DOUBLE>;
    using EventInfoCreated = Parameter<"event_info_created", AnalyticValueType::LONG>;
    using EventInfoSubmitted = Parameter<"event_info_submitted", AnalyticValueType::LONG>;
    using EventInfoTimezoneOffset = Parameter<"event_info_timezone_offset", AnalyticValueType::INT>;
    using EventInfoType = Parameter<"event_info_type", AnalyticValueType::TEXT>;
    using EventJoinId = Parameter<"event_join_id", AnalyticValueType::TEXT>;
    using GameAdvertiserId = Parameter<"game_advertiser_id", AnalyticValueType::TEXT>;
    using GameAppsflyerId = Parameter<"game_appsflyer_id", AnalyticValueType::TEXT>;
    using GameBootCount = Parameter<"game_boot_count", AnalyticValueType::INT>;
    using GameBundleId = Parameter<"bundle_id", AnalyticValueType::TEXT>;
    using GameCurrencyAdjustment = Parameter<"game_currency_adjustment", AnalyticValueType::LONG>;
    using GameCurrencyBalance = Parameter<"game_currency_balance", AnalyticValueType::LONG>;
    using GameCurrencyContext = Parameter<"game_currency_context", AnalyticValueType::TEXT>;
    using GameCurrencyType = Parameter<"game_currency_type", AnalyticValueType::TEXT>;
    using GameDeviceCountry = Parameter<"game_device_country", AnalyticValueType::TEXT>;
    using GameDeviceModel = Parameter<"game_device_model", AnalyticValueType::TEXT>;
    using GameDeviceOs = Parameter<"game_device_os", AnalyticValueType::TEXT>;
    using GameDevicePlatform = Parameter<"game_device_platform", AnalyticValueType::TEXT>;
    using GameDeviceProcessorType = Parameter<"game_device_processor_type", AnalyticValueType::TEXT>;
    using GameDeviceScreenDpi = Parameter<"game_device_screen_dpi", AnalyticValueType::FLOAT>;
    using GameDeviceScreenHeight = Parameter<"game_device_screen_height", AnalyticValueType::INT>;
    using GameDeviceScreenSize = Parameter<"game_device_screen_size", AnalyticValueType::FLOAT>;
    using GameDeviceScreenWidth = Parameter<"game_device_screen_width", AnalyticValueType::INT>;
    using GameDeviceSystemMemory = Parameter<"game_device_system_memory", AnalyticValueType::INT>;
    using GameDeviceType = Parameter<"game_device_type", AnalyticValueType::TEXT>;
    using GameDeviceVersion = Parameter<"game_device_version", AnalyticValueType::TEXT>;
    using GameInfoId = Parameter<"game_info_id", AnalyticValueType::TEXT>;
    using GameItemContext = Parameter<"game_item_context", AnalyticValueType::TEXT>;
    using GameItemType = Parameter<"game_item_type", AnalyticValueType::TEXT>;
    using GameItemValue = Parameter<"game_item_value", AnalyticValueType::INT>;
    using GameLevelContext = Parameter<"game_level_context", AnalyticValueType::TEXT>;
    using GameLevelId = Parameter<"game_level_id", AnalyticValueType::TEXT>;
    using GameLevelType = Parameter<"game_level_type", AnalyticValueType::TEXT>;
    using GameLevelValue = Parameter<"game_level_value", AnalyticValueType::INT>;
    using GameLoadDuration = Parameter<"game_load_duration", AnalyticValueType::FLOAT>;
    using GameMlName = Parameter<"game_ml_name", AnalyticValueType::TEXT>;
    using GameMlQuestion = Parameter<"game_ml_question", AnalyticValueType::TEXT>;
    using GameMlTreatmentGroup = Parameter<"game_ml_treatment_group", AnalyticValueType::TEXT>;
    using GameMlValue = Parameter<"game_ml_value", AnalyticValueType::TEXT>;
    using GamePlayerId = Parameter<"game_player_id", AnalyticValueType::TEXT>;
    using GameSecretHash = Parameter<"hash", AnalyticValueType::TEXT>;
    using GameSegmentId = Parameter<"game_segment_id", AnalyticValueType::TEXT>;
    using GameSessionId = Parameter<"game_session_id", AnalyticValueType::TEXT>;
    using GameSettingsDuration = Parameter<"game_settings_duration", AnalyticValueType::FLOAT>;
    using GameSettingsReceived = Parameter<"game_settings_received", AnalyticValueType::BOOL>;
    using GameStageBalance = Parameter<"game_stage_balance", AnalyticValueType::INT>;
    using GameStageContext = Parameter<"game_stage_context", AnalyticValueType::TEXT>;
    using GameStageCount = Parameter<"game_stage_count", AnalyticValueType::INT>;
    using GameStageDistance = Parameter<"game_stage_distance", AnalyticValueType::FLOAT>;
    using GameStageDuration = Parameter<"game_stage_duration", AnalyticValueType::FLOAT>;
    using GameStageEnvObjectCount = Parameter<"game_stage_env_object_count", AnalyticValueType::INT>;
    using GameStageEnvObjectDamage = Parameter<"game_stage_env_object_damage", AnalyticValueType::INT>;
    using GameStageEnvObjectHealth = Parameter<"game_stage_env_object_health", AnalyticValueType::INT>;
    using GameStageEnvObjectId = Parameter<"game_stage_env_object_id", AnalyticValueType::TEXT>;
    using GameStageEnvObjectType = Parameter<"game_stage_env_object_type", AnalyticValueType::TEXT>;
    using GameStageId = Parameter<"game_stage_id", AnalyticValueType::TEXT>;
    using GameStageItem = Parameter<"game_stage_item", AnalyticValueType::TEXT>;
    using GameStageOutcome = Parameter<"game_stage_outcome", AnalyticValueType::TEXT>;
    using GameStagePlayerObjectCount = Parameter<"game_stage_player_object_count", AnalyticValueType::INT>;
    using GameStagePlayerObjectDamage = Parameter<"game_stage_player_object_damage", AnalyticValueType::INT>;
    using GameStagePlayerObjectHealth = Parameter<"game_stage_player_object_health", AnalyticValueType::INT>;
    using GameStagePlayerObjectId = Parameter<"game_stage_player_object_id", AnalyticValueType::TEXT>;
    using GameStagePlayerObjectType = Parameter<"game_stage_player_object_type", AnalyticValueType::TEXT>;
    using GameStagePosition = Parameter<"game_stage_position", AnalyticValueType::INT>;
    using GameStageProgression = Parameter<"game_stage_progression", AnalyticValueType::FLOAT>;
    using GameStageRewardId = Parameter<"game_stage_reward_id", AnalyticValueType::TEXT>;
    using GameStageRewardType = Parameter<"game_stage_reward_type", AnalyticValueType::TEXT>;
    using GameStageRewardUsed = Parameter<"game_stage_reward_used", AnalyticValueType::BOOL>;
    using GameStageScore = Parameter<"game_stage_score", AnalyticValueType::INT>;
    using GameStageType = Parameter<"game_stage_type", AnalyticValueType::TEXT>;
    using GameStageValue = Parameter<"game_stage_value", AnalyticValueType::INT>;
    using GameVendorId = Parameter<"game_vendor_id", AnalyticValueType::TEXT>;

    // Generic parameter `index` of a value type: "generic_<index>_<int|float|bool|string>", with
    // "unkown" in place of the type word for the other types (long, double). It accepts exactly its
    // value type.
    class GenericParameter : public BaseParameterType {
    public:
        GenericParameter(int index, AnalyticValueType type);
        std::string_view Name() const override { return m_name; }
        AnalyticValueType Type() const override { return m_type; }
        int Index() const { return m_index; }

    private:
        int m_index;
        AnalyticValueType m_type;
        std::string m_name;
    };

    template <class T>
    class GenericParameter0 final : public GenericParameter {
    public:
        GenericParameter0() : GenericParameter(0, ValueTypeOf<T>()) {}
    };
    template <class T>
    class GenericParameter1 final : public GenericParameter {
    public:
        GenericParameter1() : GenericParameter(1, ValueTypeOf<T>()) {}
    };
    template <class T>
    class GenericParameter2 final : public GenericParameter {
    public:
        GenericParameter2() : GenericParameter(2, ValueTypeOf<T>()) {}
    };
    template <class T>
    class GenericParameter3 final : public GenericParameter {
    public:
        GenericParameter3() : GenericParameter(3, ValueTypeOf<T>()) {}
    };
    template <class T>
    class GenericParameter4 final : public GenericParameter {
    public:
        GenericParameter4() : GenericParameter(4, ValueTypeOf<T>()) {}
    };

    // The shared instance of a parameter class, made on first use and kept for the process (the
    // instances are immutable, so every world and thread may share them).
    template <class P>
    static const P& GetParameterType() {
        static const P s_pooled;
        return s_pooled;
    }

    // Every named parameter above (not the generic ones), in class-name order.
    static const std::vector<const BaseParameterType*>& All();
    // The named parameter with this key, or nullptr.
    static const BaseParameterType* Find(std::string_view key);
};

}  // namespace BNAnalytics
