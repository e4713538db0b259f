/*
 * Tests the bridge between popups and analytics: opening a popup yields a key, the close type is
 * noted under that key, and closing sends the event. A fake manager keeps open events in a map and
 * moves them to a list of sent ones, so both stages can be inspected. The fixture installs the
 * bridge first and each test decides when, or whether, the manager becomes available through the
 * umbrella.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/ui/IPopupAnalytics.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/PlayerPopupSchema.h"
#include "settings/popups/PlayerPopupAnalytics.h"
#include "tests/support/TestWorld.h"

namespace {

using P = BNAnalytics::AnalyticParameterTypes;
using BNAnalytics::PlayerPopupSchema;
using BNCore::IPopupAnalytics;

// Keeps keyed open events the way the manager does and records which ones were closed.
class KeyedAnalytics final : public BNCore::IAnalyticsManager {
public:
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema>) override {}
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    // Returns the key just used and moves on, so the first event gets 7 and the second 8. An event
    // that is not an OpenSchema would be stored as a null pointer.
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        m_open[m_nextKey] = std::dynamic_pointer_cast<BNAnalytics::OpenSchema>(event);
        return m_nextKey++;
    }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        // Unkeyed events are not remembered here, so each call makes a new one.
        return make();
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int key,
                                                                   const EventFactory& make) override {
        // Indexing adds an empty entry for an unknown key, which the factory then fills. A later
        // call with the same key gets that same event back, so values set on it are kept.
        auto& event = m_open[key];
        if (!event) event = make();
        return event;
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index type, int key) override {
        if (type != std::type_index(typeid(PlayerPopupSchema))) return;
        // at() throws for a key that is not open, so a close that should have been ignored fails
        // the test instead of passing unnoticed. The cast relies on the entry being a popup event,
        // as the type check above implies.
        m_sent.push_back(std::static_pointer_cast<PlayerPopupSchema>(m_open.at(key)));
        m_open.erase(key);
    }
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}

    std::map<int, std::shared_ptr<BNAnalytics::OpenSchema>> m_open;
    std::vector<std::shared_ptr<PlayerPopupSchema>> m_sent;
    // The starting value is arbitrary as long as no key equals NO_EVENT_KEY, which the tests
    // check.
    int m_nextKey = 7;
};

// Parameters are identified by type rather than by string, so the caller names one and gets its
// value as text.
template <class Parameter>
std::string Text(const BNAnalytics::BaseSchema& event) {
    return event.GetDictValue<Parameter, std::string>();
}

class PopupAnalyticsTest : public TestWorld {
protected:
    // The bridge is installed while no manager is set, so it has to look the manager up when it is
    // called and not when it is installed.
    PopupAnalyticsTest() { BNAnalytics::InstallPopupAnalytics(World()); }

    std::shared_ptr<KeyedAnalytics> m_manager = std::make_shared<KeyedAnalytics>();
};

TEST_F(PopupAnalyticsTest, PopupEventOpensIsMarkedOnceAndIsSentOnClose) {
    BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(m_manager);
    IPopupAnalytics* analytics = BNCore::PopupAnalytics::Current();
    ASSERT_NE(analytics, nullptr);

    const int key = analytics->OpenPopupEvent("PopUpShop");
    ASSERT_NE(key, IPopupAnalytics::NO_EVENT_KEY);
    ASSERT_EQ(m_manager->m_open.count(key), 1u);
    EXPECT_EQ(m_manager->m_open[key]->EventName(), "player_popup");

    // The first close type wins: a popup that set its own before the close button keeps it.
    analytics->SetCloseTypeIfUnset(key, "PopUpShop", "Agree");
    analytics->SetCloseTypeIfUnset(key, "PopUpShop", "Close");
    // Setting the close type only marks the event; nothing goes out before ClosePopupEvent.
    EXPECT_TRUE(m_manager->m_sent.empty());

    analytics->ClosePopupEvent(key);
    ASSERT_EQ(m_manager->m_sent.size(), 1u);
    const PlayerPopupSchema& sent = *m_manager->m_sent[0];
    EXPECT_EQ(Text<P::AppActionType>(sent), "PopUpShop");
    EXPECT_EQ(Text<P::AppActionContext>(sent), "Agree");
}

TEST_F(PopupAnalyticsTest, EventJoinedBareGetsThePopupTypeBack) {
    BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(m_manager);
    IPopupAnalytics* analytics = BNCore::PopupAnalytics::Current();
    // A key the manager no longer holds: the joined event is made bare and must still name its popup.
    analytics->SetCloseTypeIfUnset(40, "PopUpInfo", "Close");
    analytics->ClosePopupEvent(40);
    ASSERT_EQ(m_manager->m_sent.size(), 1u);
    EXPECT_EQ(Text<P::AppActionType>(*m_manager->m_sent[0]), "PopUpInfo");
    EXPECT_EQ(Text<P::AppActionContext>(*m_manager->m_sent[0]), "Close");
}

TEST_F(PopupAnalyticsTest, WithoutAnalyticsNothingIsOpenedOrSent) {
    IPopupAnalytics* analytics = BNCore::PopupAnalytics::Current();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->OpenPopupEvent("PopUpShop"), IPopupAnalytics::NO_EVENT_KEY);
    // Both calls must do nothing, without a manager to fall back on.
    analytics->SetCloseTypeIfUnset(IPopupAnalytics::NO_EVENT_KEY, "PopUpShop", "Close");
    analytics->ClosePopupEvent(IPopupAnalytics::NO_EVENT_KEY);

    // Analytics that arrive later are used, and the no-event key is still ignored.
    BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(m_manager);
    // Had this key reached the fake, its at() lookup on the empty map would have thrown.
    analytics->ClosePopupEvent(IPopupAnalytics::NO_EVENT_KEY);
    EXPECT_TRUE(m_manager->m_sent.empty());
    EXPECT_NE(analytics->OpenPopupEvent("PopUpShop"), IPopupAnalytics::NO_EVENT_KEY);
}

}  // namespace
