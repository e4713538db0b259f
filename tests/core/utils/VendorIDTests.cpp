/*
 * Tests how the vendor id is made, stored and read back. With a device id it is the MD5 of that
 * id; without one it is a fixed prefix followed by random hex digits. The save manager keeps the
 * value, so later calls return it again. Tests that expect this bring the manager up before the
 * first VendorID::Get().
 */
#include <gtest/gtest.h>

#include "core/save/BucketDevice.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Encryption.h"
#include "core/utils/VendorID.h"
#include "platform/device/SystemInfo.h"
#include "tests/support/TestWorld.h"

using BNCore::SaveDataManager;
using BNCore::VendorID;

class VendorIDTest : public TestWorld {
protected:
    void SetDeviceId(const std::string& id) {
        // Starts from the probed facts so that only the device id differs from the real host.
        engine::HostFacts facts = engine::HostFacts::Probe();
        facts.deviceUniqueId = id;
        World().Service<engine::SystemInfo>().SetFacts(facts);
    }
    SaveDataManager& Save() {
        auto& save = World().Service<SaveDataManager>();
        save.Initialise(nullptr);
        return save;
    }
};

TEST_F(VendorIDTest, HashOfTheDeviceIdStoredAndKeptAcrossRestarts) {
    SetDeviceId("machine-42");
    SaveDataManager& save = Save();
    const std::string id = VendorID::Get();
    EXPECT_EQ(id, BNCore::Encryption::CalculateMD5Hash("machine-42"));
    EXPECT_EQ(save.GetString(BNCore::BucketDevice::VENDOR_ID), id);
    // Writes the id out, so that the second manager, a separate object, can load it.
    ASSERT_TRUE(save.Save());

    // Another device id no longer matters: the stored value wins after a restart.
    SetDeviceId("machine-43");
    SaveDataManager restarted;
    restarted.Initialise(nullptr);
    EXPECT_EQ(VendorID::Get(&restarted), id);
}

TEST_F(VendorIDTest, RandomFormWithoutADeviceId) {
    SetDeviceId(engine::SystemInfo::NO_DEVICE_ID);
    Save();
    const std::string id = VendorID::Get();
    const std::string prefix = VendorID::RANDOM_PREFIX;
    ASSERT_EQ(id.size(), prefix.size() + 32);
    EXPECT_EQ(id.substr(0, prefix.size()), "com.harrowdune.rotharvest:");
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF", prefix.size()), std::string::npos);
    EXPECT_EQ(VendorID::Get(), id);  // read back, not drawn again
}

TEST_F(VendorIDTest, WithoutASaveManagerNothingIsKept) {
    SetDeviceId(engine::SystemInfo::NO_DEVICE_ID);
    EXPECT_EQ(SaveDataManager::Find(), nullptr);
    EXPECT_EQ(VendorID::Get().rfind(VendorID::RANDOM_PREFIX, 0), 0u);
    // Asking for the id must not create a save manager as a side effect.
    EXPECT_EQ(SaveDataManager::Find(), nullptr);
}
