// The machine's facts as system information reports them.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/HostFacts.h"
#include "platform/device/SystemInfo.h"
#include "platform/input/Screen.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(DeviceIdTest, MachineIdIsHashedAndAMissingOrMalformedOneGivesNoId) {
    const std::string machine = "0123456789abcdef0123456789abcdef";
    // The trailing newline is not part of the id: the call without it, further down, has to give
    // the same result.
    const std::string id = engine::DeviceIdFromMachineId(machine + "\n");
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id.find(machine), std::string::npos);  // the raw machine id never shows
    EXPECT_EQ(engine::DeviceIdFromMachineId(machine), id);
    // Upper-case digits fold to the same id, so the case in which a host writes its machine id
    // makes no difference.
    EXPECT_EQ(engine::DeviceIdFromMachineId("0123456789ABCDEF0123456789ABCDEF"), id);
    EXPECT_NE(engine::DeviceIdFromMachineId("fedcba9876543210fedcba9876543210"), id);

    // Covers empty text, a bare newline, a word, 16 digits, 32 characters ending in a non-hex g,
    // and 34 digits. Wrong length and wrong characters both end in NO_DEVICE_ID rather than in a
    // hash.
    for (const char* bad : {"", "\n", "uninitialized\n", "0123456789abcdef",
                            "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef00"}) {
        EXPECT_EQ(engine::DeviceIdFromMachineId(bad), engine::SystemInfo::NO_DEVICE_ID) << bad;
    }
}

using SystemInfoTest = TestWorld;

TEST_F(SystemInfoTest, ReportsTheMachineAndReadsTheScreenTheHostSet) {
    auto& info = engine::SystemInfo::Get();
    EXPECT_GT(info.SystemMemorySize(), 0);
    EXPECT_FALSE(info.DeviceModel().empty());
    EXPECT_FALSE(info.OperatingSystem().empty());
    EXPECT_FALSE(info.ProcessorType().empty());
    EXPECT_FALSE(info.DeviceUniqueIdentifier().empty());

    // Must run before SetSize, while the default width still stands.
    EXPECT_EQ(info.ScreenWidth(), engine::Screen::DEFAULT_WIDTH);
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetDpi(420.0f);
    EXPECT_EQ(info.ScreenWidth(), 1080);
    EXPECT_EQ(info.ScreenHeight(), 1920);
    EXPECT_EQ(info.ScreenDpi(), 420.0f);

    // A test can pretend to be a smaller device.
    engine::HostFacts facts = info.Facts();
    // facts is a full copy, so the fields left alone keep their values when SetFacts puts the set
    // back.
    facts.systemMemoryMb = 1023;
    info.SetFacts(facts);
    EXPECT_EQ(engine::SystemInfo::Get().SystemMemorySize(), 1023);
}

}  // namespace
