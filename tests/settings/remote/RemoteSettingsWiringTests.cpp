/*
 * Checks that boot registration connects a settings document to the readers the core uses. Boot
 * makes the manager through the boot factory, gives it a delegate holding the test's JSON and puts
 * it in the facade. The tests then read single values back through services of the world and not
 * through the manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/boot/BootFactories.h"
#include "core/facade/Umbrella.h"
#include "core/network/ForceConnectionRule.h"
#include "core/settingspopup/PrivacyPolicyLinkSource.h"
#include "core/splash/SplashSettingsHooks.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsManager.h"
#include "settings/remote/GameSettingsScriptable.h"
#include "settings/remote/RemoteSettingsTypes.h"
#include "tests/support/TestWorld.h"

namespace {

struct Defaults : BNGameSettings::GameSettingsManager::IDelegate {
    std::shared_ptr<BNGameSettings::GameSettings> GetGameSettings() override {
        // Parsed at each call, so the text must be in place before the manager asks for its
        // defaults.
        return BNGameSettings::GameSettingsScriptable::ParseDocument(json);
    }
    std::string json;
};

}  // namespace

class RemoteSettingsWiring : public TestWorld {
protected:
    void Boot(const std::string& json) {
        BNGameSettings::RegisterWithBoot(World());
        auto manager = World().Service<BNCore::BootFactories>().Make<BNCore::IGameSettingsManager>();
        ASSERT_TRUE(manager);
        m_defaults.json = json;
        // The factory hands out the interface, while this Initialise takes the concrete class's
        // delegate. The cast is unchecked and relies on the factory making a GameSettingsManager.
        std::static_pointer_cast<BNGameSettings::GameSettingsManager>(manager)->Initialise(&m_defaults);
        BNCore::Umbrella::Instance().InitialiseGameSettingsUmbrella(manager);
    }
    Defaults m_defaults;
};

TEST_F(RemoteSettingsWiring, TheCoreReadsTheCurrentDocumentThroughItsReaders) {
    Boot(
        R"({"gdpr":{"privacyPolicyLink":"https://example.com/p"}, "loadGameSettings":{"timeoutOnSubsequentBoots":1500},
        "forceConnectionSettings":{"enabled":true, "showAfterXBoots":3}})");
    const auto rule = World().Service<BNCore::ForceConnectionRuleSource>().Read();
    // Stops the test here when there is no rule, before the lines below dereference it.
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->enabled);
    EXPECT_EQ(rule->showAfterXBoots, 3);
    EXPECT_EQ(World().Service<BNUserInterface::PrivacyPolicyLinkSource>().Read(), "https://example.com/p");
    EXPECT_EQ(World().Service<BNGameCore::SplashSettingsHooks>().ReadSubsequentBootTimeout(), 1500);
}

TEST_F(RemoteSettingsWiring, RecordsTheDocumentLacksReadAsNone) {
    Boot("{}");
    // A missing record gives an empty result, while the link, whose parent record exists, gives an
    // empty string.
    EXPECT_FALSE(World().Service<BNCore::ForceConnectionRuleSource>().Read());
    EXPECT_FALSE(World().Service<BNGameCore::SplashSettingsHooks>().ReadSubsequentBootTimeout());
    EXPECT_EQ(World().Service<BNUserInterface::PrivacyPolicyLinkSource>().Read(), "")
        << "gdpr is always there";
}
