#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/EngineAnalytics.h"
#include "settings/analytics/GameLoadedSchema.h"
#include "settings/analytics/GenericEvent.h"
#include "settings/analytics/OpenSchema.h"
#include "settings/analytics/PlayerPopupSchema.h"
#include "settings/analytics/RewardAdOfferedSchema.h"
#include "tests/settings/analytics/AnalyticsEventFixture.h"

using namespace BNAnalytics;
using P = AnalyticParameterTypes;

namespace {

using SchemaTest = AnalyticsEventTest;

// A random (version 4, RFC 4122 variant) GUID in the lowercase 8-4-4-4-12 form.
bool IsLowercaseRandomGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

TEST_F(SchemaTest, CommonParametersAreSetInOrderWithTheirTypes) {
    const GameLoadedSchema withoutPlayer(2, true);
    std::vector<std::string> keys = withoutPlayer.Data().Keys();
    keys.resize(CommonKeys(false).size());
    EXPECT_EQ(keys, CommonKeys(false));

    const ParameterTable& data = withoutPlayer.Data();
    EXPECT_EQ(*data.Find("event_info_created"), AnalyticValue(int64_t{NOW_MS}));
    EXPECT_EQ(*data.Find("event_info_timezone_offset"), AnalyticValue(int32_t{5}));  // +05:30, truncated
    const std::string engineSession = std::to_string(engine::EngineAnalytics::Get().SessionId());
    EXPECT_EQ(*data.Find("app_session_id"), AnalyticValue(engineSession));
    EXPECT_EQ(*data.Find("game_session_id"), AnalyticValue(std::string("game-session-1")));
    EXPECT_EQ(*data.Find("game_info_id"), AnalyticValue(std::string("rotharvester")));
    EXPECT_EQ(*data.Find("app_install_id"), AnalyticValue(std::string("install-1")));
    EXPECT_EQ(*data.Find("game_device_platform"), AnalyticValue(std::string("android")));
    EXPECT_EQ(*data.Find("game_vendor_id"), AnalyticValue(std::string("VENDOR-1")));

    // West of UTC the offset truncates toward zero; with a player its id follows the game id.
    m_clock->SetUtcOffsetSeconds(-(3 * 3600 + 30 * 60));
    m_identity->playerId = "player-9";
    const GameLoadedSchema withPlayer(2, true);
    keys = withPlayer.Data().Keys();
    keys.resize(CommonKeys(true).size());
    EXPECT_EQ(keys, CommonKeys(true));
    EXPECT_EQ(*withPlayer.Data().Find("event_info_timezone_offset"), AnalyticValue(int32_t{-3}));
    EXPECT_EQ(*withPlayer.Data().Find("game_player_id"), AnalyticValue(std::string("player-9")));
}

TEST_F(SchemaTest, SendTimeParametersArriveWhenTheTableIsTaken) {
    GameLoadedSchema event(1, false);
    EXPECT_FALSE(event.Data().Contains("game_player_id"));

    // Still no player at the first send: none is added.
    EXPECT_FALSE(event.GetDataHastable().Contains("game_player_id"));

    m_identity->playerId = "player-9";
    m_clock->Advance(250);
    ParameterTable copy = event.GetDataHastable();
    EXPECT_EQ(*copy.Find("event_info_type"), AnalyticValue(std::string("game_loaded")));
    EXPECT_EQ(*copy.Find("game_player_id"), AnalyticValue(std::string("player-9")));
    EXPECT_EQ(*copy.Find("event_info_submitted"), AnalyticValue(int64_t{NOW_MS + 250}));
    EXPECT_EQ(*copy.Find("event_info_created"), AnalyticValue(int64_t{NOW_MS}));

    // The copy is the provider's own: changing it leaves the event alone.
    copy.Set("game_info_id", std::string("changed"));
    EXPECT_EQ((event.GetDictValue<P::GameInfoId, std::string>()), "rotharvester");

    // The table itself carries them too, and reads back as one JSON object.
    EXPECT_TRUE(event.GetDataDictionary().Contains("event_info_submitted"));
    EXPECT_NE(event.GetDataDictionaryAsJson().find("\"game_info_id\":\"rotharvester\""), std::string::npos);
}

TEST_F(SchemaTest, AValueOfAnotherTypeIsRefused) {
    GameLoadedSchema event(3, true);
    const std::vector<std::string> before = event.Data().Keys();

    event.SetDictValue<P::GameBootCount>(int64_t{9});     // long for an int
    event.SetDictValue<P::EventInfoCreated>(int32_t{9});  // int for a long
    event.SetDictValue<P::GameSettingsDuration>(2.5);     // double for a float
    event.SetDictValue<P::GameSettingsReceived>(1);       // int for a bool
    event.SetDictValue<P::AppActionContext>(std::nullopt);

    EXPECT_EQ(event.Data().Keys(), before);
    EXPECT_EQ((event.GetDictValue<P::GameBootCount, int32_t>()), 3);
    EXPECT_EQ((event.GetDictValue<P::EventInfoCreated, int64_t>()), NOW_MS);
    EXPECT_FALSE(event.Data().Contains("game_settings_duration"));
    EXPECT_TRUE(
        LogContains(engine::LogLevel::Warning, "\"game_boot_count\" of \"game_loaded\" takes int, not long"));

    // Reading asks for the parameter's own type; another result type gives that type's default.
    EXPECT_EQ((event.GetDictValue<P::GameBootCount, int64_t>()), 0);
    EXPECT_EQ((event.GetDictValue<P::GameLevelValue, int32_t>()), 0);  // absent
    EXPECT_TRUE((event.GetDictValue<P::GameSettingsReceived, bool>()));
}

TEST_F(SchemaTest, OpenEventsOfOneJoinKeyShareTheIdOfTheLatestAdd) {
    PlayerPopupSchema first("settings");
    first.SetAsNewInstance();
    const std::string firstId = first.JoinId();
    EXPECT_TRUE(IsLowercaseRandomGuid(firstId)) << firstId;

    PlayerPopupSchema second("settings");
    second.SetAsNewInstance();
    const std::string secondId = second.JoinId();
    EXPECT_TRUE(IsLowercaseRandomGuid(secondId)) << secondId;
    EXPECT_NE(firstId, secondId);

    // An event made by joining draws nothing and still carries the key's current id.
    PlayerPopupSchema joined;
    joined.SetPopupType("settings");
    for (PlayerPopupSchema* event : {&first, &second, &joined}) {
        EXPECT_EQ(*event->GetDataHastable().Find("event_join_id"), AnalyticValue(secondId));
    }

    // Another popup type has its own id; a key with no id, or an empty one, sends none.
    PlayerPopupSchema other("shop");
    EXPECT_FALSE(other.GetDataHastable().Contains("event_join_id"));
    OpenSchema::JointKeys()["shop"] = "";
    EXPECT_FALSE(other.GetDataHastable().Contains("event_join_id"));
    other.SetAsNewInstance();
    EXPECT_NE(other.JoinId(), secondId);
    EXPECT_EQ(*other.GetDataHastable().Find("event_join_id"), AnalyticValue(other.JoinId()));
}

TEST_F(SchemaTest, JoinKeysAndTheJoinIdRequirement) {
    GenericEvent generic("shop_opened");
    PlayerPopupSchema popup("gdpr");
    RewardAdOfferedSchema reward;
    EXPECT_TRUE(generic.RequiresJoinKey());
    EXPECT_TRUE(popup.RequiresJoinKey());
    EXPECT_FALSE(reward.RequiresJoinKey());

    EXPECT_EQ(generic.GetUniqueKeyForJoin(), "shop_opened");
    EXPECT_EQ(popup.GetUniqueKeyForJoin(), "gdpr");
    EXPECT_EQ(reward.GetUniqueKeyForJoin(), "BNAnalytics.RewardAdOfferedSchema");

    // The name sets the join key only while it is empty.
    generic.SetEventName("shop_closed");
    EXPECT_EQ(generic.GetUniqueKeyForJoin(), "shop_opened");
    GenericEvent keyed;
    keyed.SetUniqueKeyForJoin("bank");
    keyed.SetEventName("bank_add");
    EXPECT_EQ(keyed.GetUniqueKeyForJoin(), "bank");
    EXPECT_EQ(keyed.EventName(), "bank_add");

    // The offer counter keeps an id under its key but never sends it.
    reward.SetAsNewInstance();
    EXPECT_FALSE(reward.JoinId().empty());
    EXPECT_EQ(reward.OfferedCount(), 0);
    reward.SetOfferedCount(reward.OfferedCount() + 1);
    const ParameterTable sent = reward.GetDataHastable();
    EXPECT_FALSE(sent.Contains("event_join_id"));
    EXPECT_EQ(*sent.Find("app_ad_value"), AnalyticValue(int32_t{1}));
}

TEST_F(SchemaTest, JoinIdsBelongToTheirWorld) {
    PlayerPopupSchema popup("settings");
    popup.SetAsNewInstance();
    const std::string id = popup.JoinId();
    {
        engine::World next;  // a new run: no join ids yet
        EXPECT_TRUE(OpenSchema::JointKeys().empty());
        PlayerPopupSchema again("settings");
        EXPECT_FALSE(again.GetDataHastable().Contains("event_join_id"));
    }
    EXPECT_EQ(popup.JoinId(), id);
}

}  // namespace
