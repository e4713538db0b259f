/*
 * Follows the analytics event of an in-game video offer from the button's first frame to its
 * destruction. The event opens on Start, takes the reward name while open, and is sent with level,
 * stage and a pressed flag when the object goes away. The same life is run once with a press and
 * once without.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/offline/InGameRVOfferedAnalyticsButton.h"
#include "economy/offline/OfflineTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

class OfferAnalyticsTest : public EconomyTestWorld {
protected:
    OfferAnalyticsTest() {
        engine::RegisterUiTypes();
        RegisterOfflineTypes();
    }
    // The press flag is the event's bool parameter 0; ints and strings are numbered apart from it,
    // each from 0.
    static bool Accepted(const BNAnalytics::GenericEvent& e) {
        return e.GetDictValue<RecordingAnalytics::P::GenericParameter0<bool>, bool>();
    }
};

TEST_F(OfferAnalyticsTest, TheOfferIsReportedWhenTheButtonGoesAway) {
    m_progress->m_level = 3;
    m_progress->m_stage = 1;
    for (bool press : {true, false}) {
        engine::GameObject* offer = engine::GameObject::Create("Offer");
        auto* button = offer->AddComponent<engine::Button>();
        auto* analytics = offer->AddComponent<InGameRVOfferedAnalyticsButton>();
        Step(1, 0.0);  // its Start opens the event
        ASSERT_EQ(m_analytics->Open().size(), 1u);
        analytics->SetOfferReward("double");
        if (press) button->Press();
        // Destroys within this call, so the event must already have moved from open to sent on the
        // next line.
        engine::Object::DestroyImmediate(offer);
        ASSERT_TRUE(m_analytics->Open().empty());
        // The recording spans both passes, so the newest entry belongs to this one.
        const auto sent = m_analytics->Sent().back();
        EXPECT_EQ(sent->EventName(), "in_game_rv_offered");
        EXPECT_EQ(RecordingAnalytics::Int(*sent, 0), 3);
        EXPECT_EQ(RecordingAnalytics::Int(*sent, 1), 1);
        EXPECT_EQ(RecordingAnalytics::Str(*sent, 0), "double");
        EXPECT_EQ(Accepted(*sent), press);
    }
}

}  // namespace
