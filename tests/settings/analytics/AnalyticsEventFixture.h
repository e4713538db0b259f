/*
 * Gives analytics event tests a fixed time, a fixed UTC offset and identity values under their own
 * control. The constructor installs the clock and the identity globally, and the fixture keeps
 * shared pointers to the same two objects. A test can therefore change either one midway, and the
 * events it builds or sends afterwards see the change.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/WallClock.h"
#include "settings/analytics/AnalyticsEventContext.h"
#include "settings/analytics/AnalyticsIdentity.h"
#include "settings/analytics/BaseSchema.h"
#include "tests/support/TestWorld.h"

// Identity facts a test sets by hand.
struct TestIdentity : BNAnalytics::AnalyticsIdentity {
    // Empty stands for no player, which is the case CommonKeys(false) describes.
    std::string playerId;
    std::string installId = "install-1";
    std::string vendorId = "VENDOR-1";
    std::string gameSessionId = "game-session-1";
    std::optional<int32_t> bootCount;

    std::string PlayerId() const override { return playerId; }
    std::string InstallId() const override { return installId; }
    std::string VendorId() const override { return vendorId; }
    std::string GameSessionId() const override { return gameSessionId; }
    std::optional<int32_t> BootCount() const override { return bootCount; }
};

// A fresh world with a pinned clock (UTC+05:30) and a hand-set identity.
class AnalyticsEventTest : public TestWorld {
protected:
    static constexpr int64_t NOW_MS = 1'700'000'000'123;

    // The clock's offset is in seconds: 5 * 3600 + 30 * 60 = 19800.
    AnalyticsEventTest()
        : m_clock(std::make_shared<engine::TestClock>(NOW_MS, 5 * 3600 + 30 * 60)),
          m_identity(std::make_shared<TestIdentity>()) {
        engine::WallClock::Install(m_clock);
        BNAnalytics::AnalyticsEventContext::Get().SetIdentity(m_identity);
    }

    // The common keys an event gets at construction, in their order.
    static std::vector<std::string> CommonKeys(bool withPlayer) {
        std::vector<std::string> keys = {"event_info_created", "event_info_timezone_offset", "app_session_id",
                                         "game_session_id", "game_info_id"};
        // The player id comes sixth, between the game id and the install id; without it the list
        // has eight keys, with it nine.
        if (withPlayer) keys.push_back("game_player_id");
        for (const char* key : {"app_install_id", "game_device_platform", "game_vendor_id"})
            keys.push_back(key);
        return keys;
    }

    std::shared_ptr<engine::TestClock> m_clock;
    std::shared_ptr<TestIdentity> m_identity;
};
