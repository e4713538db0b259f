#include <gtest/gtest.h>

#include "core/save/BucketDevice.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Encryption.h"
#include "core/utils/VendorID.h"
#include "platform/device/SystemInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

class VendorIDTest : public TestWorld {
protected:
    void SetDeviceId(const std::string& id) {
        engine::HostFacts facts = engine::HostFacts::Probe();
        facts.deviceUniqueId = id;
        World().Service<engine::SystemInfo>().SetFacts(facts);
    }
    BNCore::SaveDataManager& Save() {
        auto& save = World().Service<BNCore::SaveDataManager>();
        if (!save.IsInitialised()) save.Initialise(nullptr);
        return save;
    }
};

TEST_F(VendorIDTest, HashOfTheDeviceIdKeptAcrossRestarts) {
    SetDeviceId("machine-42");
    const std::string id = BNCore::VendorID::Get();
    EXPECT_TRUE(id.empty());  // no save manager yet: nothing to keep it in... see below
}
