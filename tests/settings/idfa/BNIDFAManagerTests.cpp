/*
 * Checks that this manager shows no popup flow to wait for: starting it reports completion, and
 * each request calls back before returning.
 */
#include <gtest/gtest.h>

#include "core/events/CoreEvents.h"
#include "settings/idfa/BNIDFAManager.h"
#include "tests/support/TestWorld.h"

class IDFAManager : public TestWorld {};

TEST_F(IDFAManager, AnswersEverythingAtOnceAndReportsCompletionWhenStarted) {
    int completed = 0;
    engine::Subscription done = BNCore::CoreEvents::OnIDFACompleted.Subscribe([&] { ++completed; });
    BNCore::BNIDFAManager manager;
    // The subscription above must come first, since completion is raised inside this call.
    manager.Initialise(nullptr, nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager.IsIDFAAnswered());
    EXPECT_FALSE(manager.IsIDFARejected());
    int calls = 0;
    manager.TryShowIDFAPopUp([&] { ++calls; });
    manager.TryShowSoftIDFAPopUp([&] { ++calls; });
    manager.TryShowHardIDFAPopUp([&] { ++calls; });
    manager.TryShowUsingTimeDelay([&] { ++calls; });
    // An empty callback must be tolerated; the count stays at four.
    manager.TryShowIDFAPopUp({});
    EXPECT_EQ(calls, 4);
}
