// The boot with this folder's services and their neighbours registered as the game registers them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/boot/BootFactories.h"
#include "core/boot/BootState.h"
#include "core/boot/CoreTypes.h"
#include "core/brenlo/Brenlo.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/DeviceTypes.h"
#include "core/facade/Umbrella.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/save/BucketUseStats.h"
#include "core/save/SaveDataManager.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/device/DeviceLocationPlugin.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/World.h"
#include "platform/net/Reachability.h"
#include "tests/support/TestWorld.h"

namespace {

// The reference 1 is the Boot object's own id, so Bootstrap takes the ProjectSaveDataInterface
// sitting beside it.
const char* const BOOT_SCENE = R"({ "objects": [ { "id": 1, "name": "Boot", "components": [
    { "type": "ProjectSaveDataInterface" },
    { "type": "Bootstrap", "fields": { "m_saveDataInterface": { "ref": 1 } } } ] } ] })";

// Prepares a boot without running it: clock, types, service registrations, locale and scene file
// are all in place before a test loads the scene.
class BootWiringTest : public TestWorld {
protected:
    BootWiringTest() : m_clock(std::make_shared<engine::TestClock>(1767225600000)) {
        // Installed first, so the boot reads its times from the test clock and the session length
        // below is exact.
        engine::WallClock::Install(m_clock);
        BNCore::RegisterCoreTypes();
        BNCore::RegisterDeviceTypes();
        // Each service registers itself with the world's boot; the tests never build one by hand.
        BNCore::UseStatsManager::RegisterWithBoot(World());
        BNCore::DeviceSettingsManager::RegisterWithBoot(World());
        BNCore::NetworkSettingsManager::RegisterWithBoot(World());
        // Language and region are joined with an underscore by the facade, giving "es_MX", while
        // the region alone reads "MX".
        World().Service<engine::DeviceLocationPlugin>().SetLocale({"es", "", "MX"});
        WriteAsset("Scenes/Boot.scene.json", BOOT_SCENE);
    }

    std::shared_ptr<engine::TestClock> m_clock;
};

TEST_F(BootWiringTest, TheBootHandsTheseServicesToTheFacade) {
    ASSERT_TRUE(World().Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));
    // Checked separately, since a scene can load while the boot inside it fails.
    ASSERT_FALSE(BNCore::BootState::Of(World()).Failed());
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    ASSERT_NE(core, nullptr);
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->GetNumberOfBoots(), 1);
    EXPECT_NE(BNCore::DeviceSettingsManager::Find(), nullptr);
    EXPECT_EQ(core->DeviceGetLanguageCode(), "es_MX");
    EXPECT_EQ(core->DeviceGetRegion(), "MX");
    EXPECT_FALSE(Brenlo::IsInAirplaneMode());
    // Nothing but the reachability changes between the two airplane-mode checks.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(Brenlo::IsInAirplaneMode());
    EXPECT_TRUE(Brenlo::CheckCanPlay({}));  // no settings document: nobody is held

    Step();
    // One minute in the foreground, in milliseconds, which is the total expected at the end.
    m_clock->Advance(60000);
    World().SendApplicationPause(true);  // the fan-out saves right after the pause update
    World().SendApplicationPause(false);
    // The boot itself starts no counted session; the return from the pause is the first.
    EXPECT_EQ(stats->GetNumberOfSessions(), 1);
    // Read from the save data and not from the stats object, to show that the time reached the
    // bucket.
    EXPECT_EQ(
        World().Service<BNCore::SaveDataManager>().GetLong(BNCore::BucketUseStats::ACCUMULATIVE_SESSION_TIME),
        60000);
}

}  // namespace
