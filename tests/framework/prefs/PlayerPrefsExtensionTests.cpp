/*
 * Checks how 64-bit integers and booleans are laid over the plain string and integer preferences.
 * Values are written through one layer and read through the other, which pins the stored form as
 * well as the round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/prefs/PlayerPrefsExtension.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::PlayerPrefsExtension;
using engine::PlayerPrefs;

class PlayerPrefsExtensionTest : public TestWorld {};

TEST_F(PlayerPrefsExtensionTest, LongsAreDecimalTextAndReadBackWhole) {
    PlayerPrefsExtension::SetLong("big", std::numeric_limits<int64_t>::max());
    EXPECT_EQ(PlayerPrefs::GetString("big"), "9223372036854775807");
    EXPECT_EQ(PlayerPrefsExtension::GetLong("big"), std::numeric_limits<int64_t>::max());
    PlayerPrefsExtension::SetLong("small", std::numeric_limits<int64_t>::min());
    EXPECT_EQ(PlayerPrefsExtension::GetLong("small"), std::numeric_limits<int64_t>::min());

    struct Case {
        const char* text;
        int64_t expected;
    };
    // The default of 77 is for a missing or empty value. Text that is present but not wholly a
    // number in range gives 0: "12x" is not read as 12, a leading space is refused, and twenty
    // nines exceed the 19-digit maximum.
    for (const Case& c :
         {Case{"-5", -5}, Case{"12x", 0}, Case{"", 77}, Case{"99999999999999999999", 0}, Case{" 3", 0}}) {
        PlayerPrefs::SetString("k", c.text);
        // Quotes make an empty text or a leading space visible in a failure message.
        EXPECT_EQ(PlayerPrefsExtension::GetLong("k", 77), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(PlayerPrefsExtension::GetLong("missing", 42), 42);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("missing"), 0);
}

TEST_F(PlayerPrefsExtensionTest, BooleansAreOneOrZero) {
    PlayerPrefsExtension::SetBool("on", true);
    PlayerPrefsExtension::SetBool("off", false);
    EXPECT_EQ(PlayerPrefs::GetInt("on"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("off"), 0);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("on"));
    // The default is the opposite of the stored value, so the result can only come from the store.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("off", true));
    PlayerPrefs::SetInt("two", 2);
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("two", true));  // only 1 is true
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("missing", true));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("missing"));
}

}  // namespace
