/*
 * Checks the names, parameter keys, key order and typed values that analytics event classes
 * produce at construction and through their setters. A table of cases builds events one by one and
 * hands them to a shared helper, which expects the fixture's common keys ahead of the event's own.
 * Events that depend on the boot count, the device or the screen have separate tests, because
 * those facts must be in place before construction. The last tests cover the parameter types
 * themselves: generic key naming, unique names and lookup by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/InstallAttributionSdk.h"
#include "platform/device/SystemInfo.h"
#include "platform/input/Screen.h"
#include "settings/analytics/AdBannerSchema.h"
#include "settings/analytics/AdImpressionEarlySchema.h"
#include "settings/analytics/AdImpressionErrorSchema.h"
#include "settings/analytics/AdImpressionLoadedSchema.h"
#include "settings/analytics/AdImpressionSchema.h"
#include "settings/analytics/AdInterstitialSchema.h"
#include "settings/analytics/AdRewardSchema.h"
#include "settings/analytics/AdTouchesSchema.h"
#include "settings/analytics/AdvertisingIDSchema.h"
#include "settings/analytics/AppsFlyerStartCalledSchema.h"
#include "settings/analytics/CampaignConversionSchema.h"
#include "settings/analytics/CurrencyTransactionSchema.h"
#include "settings/analytics/GameItemSchema.h"
#include "settings/analytics/GameLevelProgressSchema.h"
#include "settings/analytics/GameLoadedSchema.h"
#include "settings/analytics/GameOverStatsSchema.h"
#include "settings/analytics/GameSettingsReceivedSchema.h"
#include "settings/analytics/GenericEvent.h"
#include "settings/analytics/IDFAAnsweredSchema.h"
#include "settings/analytics/InstallConversionSchema.h"
#include "settings/analytics/MLOptimiseSchema.h"
#include "settings/analytics/NoFillSchema.h"
#include "settings/analytics/PlayerCreatedSchema.h"
#include "settings/analytics/PlayerInstallSchema.h"
#include "settings/analytics/PlayerInteractionSchema.h"
#include "settings/analytics/PlayerNotificationSchema.h"
#include "settings/analytics/PlayerPopupSchema.h"
#include "settings/analytics/ProgressionSchema.h"
#include "settings/analytics/RewardAdOfferedSchema.h"
#include "settings/analytics/SessionSchema.h"
#include "settings/analytics/XpromoImpressionSchema.h"
#include "tests/settings/analytics/AnalyticsEventFixture.h"

using namespace BNAnalytics;
using P = AnalyticParameterTypes;

namespace {

using EventCatalogueTest = AnalyticsEventTest;
using Params = std::vector<std::pair<std::string, AnalyticValue>>;

// Makes a std::string first, so the value is built from text and not from a bare char pointer.
AnalyticValue Text(const char* text) {
    return AnalyticValue(std::string(text));
}

// The table must be the common keys, then the event's own keys in the order it sets them (a key
// that is also common keeps the common key's place), each with exactly the expected value.
void ExpectOwnParameters(const BaseSchema& event, const std::vector<std::string>& common, const Params& own) {
    // Starts from the common keys and grows into the full expected list. In the install case
    // game_device_platform is already the seventh of eight common keys, so only
    // game_device_version is appended and nine keys are expected.
    std::vector<std::string> expectedKeys = common;
    for (const auto& [key, value] : own) {
        if (std::find(expectedKeys.begin(), expectedKeys.end(), key) == expectedKeys.end()) {
            expectedKeys.push_back(key);
        }
        const AnalyticValue* found = event.Data().Find(key);
        // When a key is missing, ASSERT_NE leaves only this helper: the null pointer is not
        // dereferenced below, the event's remaining checks are skipped, and the caller goes on
        // with its next case.
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value) << key;
    }
    // Compares the whole list, so an extra key or a changed order fails even if the values above
    // matched. Data() is read directly because GetDataHastable() would add send-time keys such as
    // event_info_submitted, which are not expected here.
    EXPECT_EQ(event.Data().Keys(), expectedKeys);
}

// One row of the table. make is a factory and not a ready event, so construction happens inside
// the loop, under the row's trace label. own holds what the class itself sets, in that order, and
// may repeat a common key.
struct EventCase {
    const char* label;
    std::function<std::unique_ptr<BaseSchema>()> make;
    const char* name;
    Params own;
};

// Runs with the fixture's defaults: the empty player id means no game_player_id, and without a
// boot count the attribution start row has no keys of its own. The literals in own fix the types
// as well as the numbers: 812.5f is a float, 1.5 a double, int32_t{3} an int and int64_t{-5} a
// long. Zeros and empty strings are expected as present keys, as in the conversion b row.
TEST_F(EventCatalogueTest, EachEventClassHasItsNameAndParameters) {
    const std::vector<EventCase> cases = {
        {"install",
         [] { return std::make_unique<PlayerInstallSchema>(); },
         "player_install",
         {{"game_device_platform", Text("android")}, {"game_device_version", Text("1.0.1.880")}}},
        {"session started",
         [] { return std::make_unique<SessionSchema>(SessionSchema::State::STARTED); },
         "app_session",
         {{"app_action_context", Text("STARTED")}}},
        {"session ended",
         [] { return std::make_unique<SessionSchema>(SessionSchema::State::ENDED); },
         "app_session",
         {{"app_action_context", Text("ENDED")}}},
        {"settings received",
         [] { return std::make_unique<GameSettingsReceivedSchema>(812.5f, 3); },
         "game_settings_received",
         {{"game_settings_duration", 812.5f}, {"game_boot_count", int32_t{3}}}},
        {"loaded",
         [] { return std::make_unique<GameLoadedSchema>(4, false); },
         "game_loaded",
         {{"game_boot_count", int32_t{4}}, {"game_settings_received", false}}},
        {"level start",
         [] {
             // The arguments are level, then stage: (2, 1) has to come out as game_level_value 2
             // and game_stage_value 1. Equal numbers would not reveal a swap.
             return std::make_unique<GameLevelProgressSchema>(2, 1,
                                                              GameLevelProgressSchema::ProgressState::START);
         },
         "game_level_progress",
         {{"game_level_value", int32_t{2}},
          {"game_stage_value", int32_t{1}},
          {"game_stage_context", Text("start")}}},
        {"level complete",
         [] {
             // Level 0 is still written as a key with the value 0; it does not count as a missing
             // level.
             return std::make_unique<GameLevelProgressSchema>(
                 0, 4, GameLevelProgressSchema::ProgressState::COMPLETE);
         },
         "game_level_progress",
         {{"game_level_value", int32_t{0}},
          {"game_stage_value", int32_t{4}},
          {"game_stage_context", Text("complete")}}},
        {"level fail",
         [] {
             return std::make_unique<GameLevelProgressSchema>(7, 0,
                                                              GameLevelProgressSchema::ProgressState::FAIL);
         },
         "game_level_progress",
         {{"game_level_value", int32_t{7}},
          {"game_stage_value", int32_t{0}},
          {"game_stage_context", Text("fail")}}},
        {"interaction",
         [] {
             // The enum overload writes the enumerator's name as text, TOGGLED. The next row
             // passes "swipe" through the text overload, which must arrive unchanged.
             return std::make_unique<PlayerInteractionSchema>(
                 "music", PlayerInteractionSchema::InteractionAction::TOGGLED, 1);
         },
         "player_interaction",
         {{"app_action_context", Text("music")},
          {"app_action_type", Text("TOGGLED")},
          {"app_action_value", int32_t{1}}}},
        {"interaction by text",
         [] { return std::make_unique<PlayerInteractionSchema>("shop", "swipe", 0); },
         "player_interaction",
         {{"app_action_context", Text("shop")},
          {"app_action_type", Text("swipe")},
          {"app_action_value", int32_t{0}}}},
        {"advertising id",
         [] { return std::make_unique<AdvertisingIDSchema>("ABCD"); },
         "hashed_ad_id",
         {{"game_advertiser_id", Text("ABCD")}}},
        {"attribution start",
         [] { return std::make_unique<AppsFlyerStartCalledSchema>(); },
         "game_appsflyer_start_called",
         {}},
        {"popup",
         [] {
             // The constructor argument becomes app_action_type and the close type becomes
             // app_action_context. The setters are called in the order of the expected keys,
             // because the comparison is sensitive to order.
             auto popup = std::make_unique<PlayerPopupSchema>("gdpr");
             popup->SetCloseType("Agree");
             popup->SetValue(2);
             popup->SetAppActionID("popup-1");
             return popup;
         },
         "player_popup",
         {{"app_action_type", Text("gdpr")},
          {"app_action_context", Text("Agree")},
          {"app_action_value", int32_t{2}},
          {"app_action_id", Text("popup-1")}}},
        {"reward offered", [] { return std::make_unique<RewardAdOfferedSchema>(); }, "ad_reward_offered", {}},
        {"generic",
         [] {
             // Index and value type together make the key: index 0 with a string gives
             // generic_0_string, index 1 with an int gives generic_1_int.
             auto generic = std::make_unique<GenericEvent>("bank_add");
             generic->SetStringParam(0, "coin");
             generic->SetIntParam(1, 25);
             generic->SetFloatParam(2, 0.5f);
             generic->SetBoolParam(3, true);
             return generic;
         },
         "bank_add",
         {{"generic_0_string", Text("coin")},
          {"generic_1_int", int32_t{25}},
          {"generic_2_float", 0.5f},
          {"generic_3_bool", true}}},
        {"hard currency",
         [] {
             // For HARD the code "coin" does not show up in the table: the type is plain
             // hard_currency. The adjustment is signed, so -5 stays -5.
             return std::make_unique<CurrencyTransactionSchema>(CurrencyTransactionSchema::CurrencyType::HARD,
                                                                "coin", int64_t{-5}, int64_t{100}, "shop");
         },
         "currency_transaction",
         {{"game_currency_type", Text("hard_currency")},
          {"game_currency_adjustment", int64_t{-5}},
          {"game_currency_balance", int64_t{100}},
          {"game_currency_context", Text("shop")}}},
        {"soft currency with code",
         [] {
             // For SOFT the code is appended, so "head" gives soft_currency_head. The empty
             // context is still written, as an empty string.
             return std::make_unique<CurrencyTransactionSchema>(CurrencyTransactionSchema::CurrencyType::SOFT,
                                                                "head", int64_t{1}, int64_t{2}, "");
         },
         "currency_transaction",
         {{"game_currency_type", Text("soft_currency_head")},
          {"game_currency_adjustment", int64_t{1}},
          {"game_currency_balance", int64_t{2}},
          {"game_currency_context", Text("")}}},
        {"item",
         [] { return std::make_unique<GameItemSchema>("unlock", "hat", 3); },
         "game_item",
         {{"game_item_context", Text("unlock")},
          {"game_item_type", Text("hat")},
          {"game_item_value", int32_t{3}}}},
        {"game over",
         [] {
             // The constructor fills the ids and values of level and stage; the three results come
             // from the setters and follow in call order.
             auto stats = std::make_unique<GameOverStatsSchema>("l1", 1, "s2", 2);
             stats->SetStageScore(40);
             stats->SetStageDuration(12.5f);
             stats->SetStageRewardUsed(true);
             return stats;
         },
         "game_over_stats",
         {{"game_level_id", Text("l1")},
          {"game_level_value", int32_t{1}},
          {"game_stage_id", Text("s2")},
          {"game_stage_value", int32_t{2}},
          {"game_stage_score", int32_t{40}},
          {"game_stage_duration", 12.5f},
          {"game_stage_reward_used", true}}},
        {"tracking answered",
         [] { return std::make_unique<IDFAAnsweredSchema>(true, "soft"); },
         "idfa_answered",
         {{"app_action_accepted", true}, {"app_action_context", Text("soft")}}},
        {"optimise",
         [] { return std::make_unique<MLOptimiseSchema>("n", "q", "g", "v"); },
         "ml_optimise",
         {{"game_ml_name", Text("n")},
          {"game_ml_question", Text("q")},
          {"game_ml_treatment_group", Text("g")},
          {"game_ml_value", Text("v")}}},
        {"notification",
         [] {
             return std::make_unique<PlayerNotificationSchema>(PlayerNotificationSchema::Response::REJECTED);
         },
         "player_notification",
         {{"app_action_context", Text("REJECTED")}}},
        {"progression",
         [] {
             auto progression = std::make_unique<ProgressionSchema>("level");
             progression->SetContext("up");
             progression->SetValue(3);
             return progression;
         },
         "progression",
         {{"app_action_type", Text("level")},
          {"app_action_context", Text("up")},
          {"app_action_value", int32_t{3}}}},
        {"conversion a",
         [] { return std::make_unique<InstallConversionSchema>("cv", "day1", 1.5, 4.0); },
         "appsflyer_conversion",
         {{"app_attribution_type", Text("cv")},
          {"app_attribution_context", Text("day1")},
          {"app_attribution_value", 1.5},
          {"app_attribution_cummulative", 4.0}}},
        {"conversion b",
         [] { return std::make_unique<CampaignConversionSchema>("cv", "", 0.0, 0.0); },
         "tenjin_conversion",
         {{"app_attribution_type", Text("cv")},
          {"app_attribution_context", Text("")},
          {"app_attribution_value", 0.0},
          {"app_attribution_cummulative", 0.0}}},
        {"banner",
         [] {
             auto banner = std::make_unique<AdBannerSchema>("menu", "bottom");
             banner->SetShown();
             return banner;
         },
         "ad_banner",
         {{"app_ad_context", Text("menu")},
          {"app_ad_location", Text("bottom")},
          {"app_ad_type", Text("shown")}}},
        {"interstitial",
         [] {
             auto interstitial = std::make_unique<AdInterstitialSchema>("level_end", "full");
             interstitial->SetSkipped();
             return interstitial;
         },
         "ad_interstitial",
         {{"app_ad_context", Text("level_end")},
          {"app_ad_location", Text("full")},
          {"app_ad_type", Text("skipped")}}},
        {"reward",
         [] {
             // Both calls write app_ad_type, so the table holds that key once, with the text of
             // the later call.
             auto reward = std::make_unique<AdRewardSchema>("double", "shop");
             reward->SetClicked();
             reward->SetRewarded();  // the last interaction wins
             return reward;
         },
         "ad_reward",
         {{"app_ad_context", Text("double")},
          {"app_ad_location", Text("shop")},
          {"app_ad_type", Text("rewarded")}}},
        {"no fill",
         [] { return std::make_unique<NoFillSchema>("banner"); },
         "no_fill",
         {{"app_ad_unit_format", Text("banner")}}},
        {"touches", [] { return std::make_unique<AdTouchesSchema>(); }, "ad_touches", {}},
        {"impression",
         [] {
             auto impression = std::make_unique<AdImpressionSchema>();
             impression->SetCreativeId("c-1");
             // SetDictValue refuses a value whose type differs from the parameter's, so the
             // literal has to stay a double; 0.002f would leave the key out.
             impression->SetDictValue<P::AppAdPublisherRevenue>(0.002);
             return impression;
         },
         "ad_impression",
         {{"app_creative_id", Text("c-1")}, {"app_ad_publisher_revenue", 0.002}}},
        {"impression early",
         [] { return std::make_unique<AdImpressionEarlySchema>(); },
         "ad_impression_early",
         {}},
        {"impression error",
         [] { return std::make_unique<AdImpressionErrorSchema>(); },
         "ad_impression_error",
         {}},
        {"impression loaded",
         [] { return std::make_unique<AdImpressionLoadedSchema>(); },
         "ad_impression_loaded",
         {}},
        {"cross promotion",
         [] {
             auto promotion = std::make_unique<XpromoImpressionSchema>();
             promotion->SetCampaignId("camp");
             return promotion;
         },
         "xpromo_impression",
         {{"app_campaign_id", Text("camp")}}},
    };
    for (const EventCase& c : cases) {
        // Adds the row's label to a failure reported in this iteration, including one raised
        // inside the helper.
        SCOPED_TRACE(c.label);
        const std::unique_ptr<BaseSchema> event = c.make();
        EXPECT_EQ(event->EventName(), c.name);
        ExpectOwnParameters(*event, CommonKeys(false), c.own);
    }
}

TEST_F(EventCatalogueTest, AttributionStartCarriesTheBootCountWhenThereIsOne) {
    // Must come before the constructor, which reads the boot count from the identity; the table is
    // inspected right afterwards, with no send in between.
    m_identity->bootCount = 6;
    const AppsFlyerStartCalledSchema event;
    ExpectOwnParameters(event, CommonKeys(false), {{"game_boot_count", int32_t{6}}});
}

// Builds two events from one set of device facts. The first has neither a country nor an
// attribution install id and is compared in full; the second has both and is checked at selected
// keys.
TEST_F(EventCatalogueTest, PlayerCreatedDescribesTheDevice) {
    engine::HostFacts facts;
    facts.deviceModel = "Pixel Test";
    facts.operatingSystem = "Linux 6.1";
    facts.processorType = "ARMv8";
    facts.systemMemoryMb = 3712;
    engine::SystemInfo::Get().SetFacts(facts);
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetDpi(420.0f);

    // Has to be built before the SDK is initialised below, since an install id would add
    // game_appsflyer_id and break the full comparison. The empty country yields no
    // game_device_country key, and the two segments are joined by a comma into "a,b".
    const PlayerCreatedSchema plain("", {"a", "b"});
    // Uses the class's own calculation so that the float in the table can be compared exactly; the
    // number itself is checked separately afterwards.
    const float diagonal = PlayerCreatedSchema::ScreenDiagonalInches(1080, 1920, 420.0f);
    ExpectOwnParameters(plain, CommonKeys(false),
                        {{"game_device_platform", Text("android")},
                         {"game_device_version", Text("1.0.1.880")},
                         {"game_device_model", Text("Pixel Test")},
                         {"game_device_os", Text("Linux 6.1")},
                         {"game_device_screen_dpi", 420.0f},
                         {"game_device_screen_height", int32_t{1920}},
                         {"game_device_screen_width", int32_t{1080}},
                         {"game_device_system_memory", int32_t{3712}},
                         {"game_device_processor_type", Text("ARMv8")},
                         {"game_segment_id", Text("a,b")},
                         {"game_device_screen_size", diagonal},
                         {"game_device_type", Text("MOBILE")}});
    // sqrt(1080 * 1080 + 1920 * 1920) is about 2202.9 pixels; divided by 420 dpi that is about
    // 5.245 inches, within the tolerance and small enough for MOBILE.
    EXPECT_NEAR(diagonal, 5.2455f, 1e-3f);

    // A country and the attribution SDK's install id are sent only when known.
    auto& sdk = engine::InstallAttributionSdk::Get();
    sdk.Initialise({"developer-key", ""}, "AttributionCallbacks");
    // An empty install id would leave its key out, and the dereference of Find() further down
    // would then hit null, so the test stops here instead.
    ASSERT_FALSE(sdk.GetInstallId().empty());
    const PlayerCreatedSchema full("DE");
    EXPECT_EQ(*full.Data().Find("game_device_country"), Text("DE"));
    // Unlike the country, the segment key is written even when no segments were given.
    EXPECT_EQ(*full.Data().Find("game_segment_id"), Text(""));
    EXPECT_EQ(*full.Data().Find("game_appsflyer_id"), AnalyticValue(sdk.GetInstallId()));
    const std::vector<std::string> keys = full.Data().Keys();
    EXPECT_EQ(keys.back(), "game_appsflyer_id");
    // Both iterators belong to the one local vector, so they can be ordered. A missing country
    // would give end() and fail the check.
    EXPECT_LT(std::find(keys.begin(), keys.end(), "game_device_country"),
              std::find(keys.begin(), keys.end(), "game_segment_id"));
}

TEST_F(EventCatalogueTest, ScreenSizeDecidesBetweenPhoneAndTablet) {
    struct Case {
        int width, height;
        float dpi;
        float size;
        const char* type;
    };
    // 81 * 81 + 108 * 108 = 18225 = 135 * 135, so at 20 dpi the diagonal is exactly 6.75 and still
    // MOBILE: the bound belongs to the phone side. One more pixel of width gives sqrt(18388) / 20,
    // about 6.7801, and TABLET.
    for (const Case& c : {Case{81, 108, 20.0f, 6.75f, "MOBILE"},       // exactly at the bound
                          Case{82, 108, 20.0f, 6.7801f, "TABLET"}}) {  // just above it
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        const PlayerCreatedSchema event("");
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_NEAR((event.GetDictValue<P::GameDeviceScreenSize, float>()), c.size, 1e-4f);
        EXPECT_EQ((event.GetDictValue<P::GameDeviceType, std::string>()), c.type);
    }
    // The root is a whole number and 6.75 is exactly representable as a float, so no tolerance is
    // needed.
    EXPECT_EQ(PlayerCreatedSchema::ScreenDiagonalInches(81, 108, 20.0f), 6.75f);
    // The engine never reports a dpi of 0, but a device without one must not divide by it.
    EXPECT_EQ(PlayerCreatedSchema::ScreenDiagonalInches(1080, 1920, 0.0f), 0.0f);
}

TEST_F(EventCatalogueTest, GenericParameterKeysNameIndexAndType) {
    EXPECT_EQ(P::GetParameterType<P::GenericParameter0<int32_t>>().Name(), "generic_0_int");
    EXPECT_EQ(P::GetParameterType<P::GenericParameter1<float>>().Name(), "generic_1_float");
    EXPECT_EQ(P::GetParameterType<P::GenericParameter2<bool>>().Name(), "generic_2_bool");
    EXPECT_EQ(P::GetParameterType<P::GenericParameter3<std::string>>().Name(), "generic_3_string");
    // int64_t and double have no suffix of their own and share "unkown", so the key alone does not
    // tell them apart; Type() still does, as the LONG check below shows.
    EXPECT_EQ(P::GetParameterType<P::GenericParameter4<int64_t>>().Name(), "generic_4_unkown");
    EXPECT_EQ(P::GetParameterType<P::GenericParameter0<double>>().Name(), "generic_0_unkown");
    // The run-time form only builds a name and type, and takes 12 here, although GenericEvent
    // refuses 5 below.
    EXPECT_EQ(P::GenericParameter(12, AnalyticValueType::INT).Name(), "generic_12_int");
    EXPECT_EQ(P::GetParameterType<P::GenericParameter4<int64_t>>().Type(), AnalyticValueType::LONG);

    GenericEvent event("upgrade");
    const std::vector<std::string> before = event.Data().Keys();
    // Indexes 5 and -1 are out of range for the event: the calls add no key and raise no error,
    // and the key list stays as it was.
    event.SetIntParam(5, 9);
    event.SetIntParam(-1, 9);
    EXPECT_EQ(event.Data().Keys(), before);
    event.SetIntParam(0, 7);
    EXPECT_EQ(*event.Data().Find("generic_0_int"), AnalyticValue(int32_t{7}));
    event.SetIntParam(0, 8);  // replaces in place
    EXPECT_EQ(event.Data().Keys().back(), "generic_0_int");
    EXPECT_EQ((event.GetDictValue<P::GenericParameter0<int32_t>, int32_t>()), 8);
}

TEST_F(EventCatalogueTest, TheParameterCatalogueHasOneClassPerKey) {
    const auto& all = P::All();
    std::set<std::string_view> keys;
    for (const P::BaseParameterType* parameter : all) {
        // insert() returns false in second when the name is already in the set, so two parameters
        // sharing a name fail with that name printed.
        EXPECT_TRUE(keys.insert(parameter->Name()).second) << parameter->Name();
        // Compares addresses: lookup by name must lead back to this very object, not to an equal
        // one.
        EXPECT_EQ(P::Find(parameter->Name()), parameter);
    }
    // Adding or removing a catalogue parameter means changing this number too.
    EXPECT_EQ(all.size(), 124u);
    EXPECT_EQ(&P::GetParameterType<P::GameBootCount>(), P::Find("game_boot_count"));
    EXPECT_EQ(P::Find("game_boot_count")->Type(), AnalyticValueType::INT);
    // Generic parameters are not part of the catalogue, so they do not count towards the 124, and
    // looking one up by name gives null.
    EXPECT_EQ(P::Find("generic_0_int"), nullptr);
}

}  // namespace
