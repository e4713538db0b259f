/*
 * Checks that offers of a rewarded ad are counted on one open event. Brenlo's counter call reaches
 * the analytics manager that was registered with the umbrella. The test manager creates the event
 * on the first request, hands the same one back until it is closed, and lets the test look at it
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "settings/analytics/RewardAdOfferedCount.h"
#include "settings/analytics/RewardAdOfferedSchema.h"
#include "tests/support/TestWorld.h"

namespace {

using BNAnalytics::RewardAdOfferedSchema;

// Keeps one open event per class, as the manager joins them.
class JoiningAnalytics final : public BNCore::IAnalyticsManager {
public:
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema>) override {}
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index type,
                                                            const EventFactory& make) override {
        // Only the offered event is held. Other classes get a new event on each request, so
        // m_offered can be cast to RewardAdOfferedSchema below.
        if (type != std::type_index(typeid(RewardAdOfferedSchema))) return make();
        if (!m_offered) m_offered = make();
        return m_offered;
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int,
                                                                   const EventFactory& make) override {
        return make();
    }
    // Drops the held event whatever type is passed, so the next request makes a new one.
    void CloseEvent(std::type_index) override { m_offered.reset(); }
    void CloseEventWithKey(std::type_index, int) override {}
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}

    std::shared_ptr<BNAnalytics::OpenSchema> m_offered;
};

class RewardAdOfferedCountTest : public TestWorld {};

TEST_F(RewardAdOfferedCountTest, EachOfferAddsOneToTheSessionsOpenEvent) {
    Brenlo::IncreaseRewardAdOfferedCount();  // nothing installed yet: not counted, no failure

    auto manager = std::make_shared<JoiningAnalytics>();
    BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(manager);
    BNAnalytics::InstallRewardAdOfferedCount(World());
    Brenlo::IncreaseRewardAdOfferedCount();
    Brenlo::IncreaseRewardAdOfferedCount();
    ASSERT_TRUE(manager->m_offered);
    // This reference points to the event the manager holds; it must not be used after
    // CloseEvent(), so the last check casts again.
    const auto& offered = static_cast<const RewardAdOfferedSchema&>(*manager->m_offered);
    EXPECT_EQ(offered.EventName(), "ad_reward_offered");
    // Of the three calls so far, only the two made after installation were counted, hence 2.
    EXPECT_EQ(offered.OfferedCount(), 2);

    // Once the event has gone out, the next offer opens a new one from 1.
    manager->CloseEvent(std::type_index(typeid(RewardAdOfferedSchema)));
    Brenlo::IncreaseRewardAdOfferedCount();
    EXPECT_EQ(static_cast<const RewardAdOfferedSchema&>(*manager->m_offered).OfferedCount(), 1);
}

}  // namespace
