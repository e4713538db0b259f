/*
 * Checks that the retry delay climbs in steps to a ceiling, that the callback fires once when the
 * countdown runs out, and that a reset returns to the first step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backend/events/ExponentialRetry.h"

TEST(ExponentialRetry, DelaysGrowToTheLastAndTheCallbackRunsAtZero) {
    int calls = 0;
    BNServer::ExponentialRetry retry([&calls] { ++calls; });
    std::vector<float> delays;
    for (int i = 0; i < 5; ++i) {
        retry.StartRetryTimer();
        delays.push_back(retry.GetTimer());
    }
    EXPECT_EQ(delays, (std::vector<float>{5, 15, 35, 60, 60}));
    // The last start left 60 on the timer, so 59.5 leaves 0.5 and the next update reaches zero.
    retry.Update(59.5f);
    EXPECT_EQ(calls, 0);
    retry.Update(0.5f);
    EXPECT_EQ(calls, 1);
    retry.Update(1.0f);
    EXPECT_EQ(calls, 1) << "a finished timer stays quiet";
    retry.ResetPow();
    retry.StartRetryTimer();
    EXPECT_EQ(retry.GetTimer(), 5.0f);
}
