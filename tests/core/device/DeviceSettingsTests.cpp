/*
 * Exercises device settings on the Android path and in the platform-neutral base. The boot factory
 * makes a manager component and a handle to it, and the tests change the simulated plugin and read
 * the result through either one. Answers from the native side arrive as messages posted to a named
 * object and are delivered by Step. Failing plugins, malformed messages and a destroyed manager
 * are covered as well, since callers then get default answers or go on waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/BootFactories.h"
#include "core/device/AndroidDeviceSettings.h"
#include "core/device/DeviceSettings.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/DeviceTypes.h"
#include "platform/device/AdvertisingIdPlugin.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/DeviceLocationPlugin.h"
#include "platform/device/NativePluginNames.h"
#include "platform/device/Permissions.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace {

namespace native = engine::native;
using BNCore::AndroidDeviceSettings;
using BNCore::DeviceSettingsManager;
using BNCore::InstalledKeyboard;

class DeviceSettingsTest : public TestWorld {
protected:
    DeviceSettingsTest() {
        BNCore::RegisterDeviceTypes();
        World().Service<BNCore::BootFactories>();
        DeviceSettingsManager::RegisterWithBoot(World());
        // The maker has to be registered before Make, and Make has to run before Find, because it
        // is Make that brings the manager component into being.
        m_handle = World().Service<BNCore::BootFactories>().Make<BNCore::IDeviceSettingsManager>();
        m_manager = DeviceSettingsManager::Find();
    }

    engine::DeviceLocationPlugin& Plugin() { return World().Service<engine::DeviceLocationPlugin>(); }
    BNCore::DeviceSettings& Settings() { return m_manager->Settings(); }

    // The handle goes on answering after the manager's object is destroyed. The raw pointer below
    // does not, and must not be used from then on.
    std::shared_ptr<BNCore::IDeviceSettingsManager> m_handle;
    DeviceSettingsManager* m_manager = nullptr;
};

TEST_F(DeviceSettingsTest, TheBootsMakerCreatesThePersistentObjectTheNativeSideAddresses) {
    ASSERT_NE(m_manager, nullptr);
    EXPECT_EQ(m_manager->GetGameObject()->GetName(), "DeviceSettingsManager");
    EXPECT_EQ(DeviceSettingsManager::Create(), m_manager);  // one per run
    // The locale's parts are language, script and country; an empty script is left out, so this
    // one reads as fr_CA.
    Plugin().SetLocale({"fr", "", "CA"});
    EXPECT_EQ(m_handle->GetLanguageCode(), "fr_CA");
    EXPECT_EQ(m_handle->GetRegion(), "CA");
    EXPECT_FALSE(m_handle->IsIDFAHardPopUpAvailable());
    // Destroyed at once and not at the end of the frame, so the next line already meets a handle
    // without its manager.
    engine::Object::DestroyImmediate(m_manager->GetGameObject());
    EXPECT_EQ(m_handle->GetLanguageCode(), "en_GB");  // the base defaults once it is gone
    EXPECT_EQ(m_handle->GetRegion(), "");
    EXPECT_FALSE(m_handle->HasStoragePermission());
}

TEST_F(DeviceSettingsTest, LanguageCodesFollowThePluginsTag) {
    // A script wins over a region: sr-Latn-RS becomes sr_Latn. Chinese comes down to its script
    // wherever that stands in the tag, and zh-CN, which names none, becomes zh_Hans. Other tags
    // keep their region with an underscore, and a bare language stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-HK-Hant", "zh_Hant"}, {"zh-CN", "zh_Hans"}, {"zh-Hant-TW", "zh_Hant"}, {"pt-BR", "pt_BR"},
        {"sr-Latn-RS", "sr_Latn"}, {"de", "de"},         {"en-GB", "en_GB"},
    };
    for (const auto& [tag, code] : cases)
        EXPECT_EQ(AndroidDeviceSettings::LanguageCodeFromTag(tag), code) << tag;
    Plugin().SetLocale({"zh", "Hant", "TW"});  // the plugin reports "zh-Hant-TW"
    EXPECT_EQ(m_manager->GetLanguageCode(), "zh_Hant");
    Plugin().SetLocale({"pt", "", "BR"});
    EXPECT_EQ(m_manager->GetLanguageCode(), "pt_BR");
}

TEST_F(DeviceSettingsTest, TheSystemLanguageMapsToTheAppsLanguageCodes) {
    // Unlike the tag conversion above, this mapping ends at the codes the app uses: pt-PT becomes
    // pt_BR and de-CH loses its country. Finnish has no code of its own here and falls back to
    // en_GB, which is also the answer for en-US.
    const std::pair<engine::DeviceLocale, const char*> cases[] = {
        {{"pt", "", "PT"}, "pt_BR"}, {{"zh", "Hant", "TW"}, "zh_Hant"}, {{"zh", "Hans", "CN"}, "zh_Hans"},
        {{"de", "", "CH"}, "de"},    {{"ja", "", "JP"}, "ja"},          {{"en", "", "US"}, "en_GB"},
        {{"fi", "", "FI"}, "en_GB"},
    };
    for (const auto& [locale, code] : cases) {
        Plugin().SetLocale(locale);
        EXPECT_EQ(BNCore::DeviceSettings::GetLanguageCodeFromSystemLanguage(), code) << locale.LanguageTag();
    }
}

TEST_F(DeviceSettingsTest, CountryAndStoragePermissionComeFromThePlugin) {
    Plugin().SetLocale({"de", "", "AT"});
    std::vector<std::string> countries;
    engine::Subscription subscription = BNCore::DeviceSettings::RecievedCountryCode.Subscribe(
        [&countries](std::string code) { countries.push_back(code); });
    // The argument has no effect on the answer: the country AT comes from the plugin's locale.
    Settings().RequestProductLocale("ignored");
    // A message from the native side raises the same event as the request, so NZ follows AT in the
    // list. It is queued by name and needs the Step to arrive.
    World().PostMessage(native::DEVICE_SETTINGS_OBJECT, native::ON_PRODUCT_LOCALE_FETCHED, "NZ");
    Step();
    EXPECT_EQ(countries, (std::vector<std::string>{"AT", "NZ"}));

    Plugin().SetLocale({"de", "", ""});  // a locale without a country
    EXPECT_EQ(m_manager->GetRegion(), "");

    World().Service<engine::Permissions>().SetHeld(engine::Permissions::WRITE_EXTERNAL_STORAGE, false);
    EXPECT_FALSE(m_manager->HasStoragePermission());
    // The simulated plugin grants the request straight away, so the permission reads as held
    // without a Step in between.
    Settings().RequestStoragePermision("Storage", "We keep your progress", "OK");
    EXPECT_EQ(Plugin().StoragePermissionRequests(), 1);
    EXPECT_TRUE(m_manager->HasStoragePermission());
}

TEST_F(DeviceSettingsTest, KeyboardsSkipUnknownCulturesAndAreKeptOnceBuilt) {
    // Five identifiers give three keyboards: the unknown culture and the empty one are skipped,
    // and underscores turn into hyphens, as in en_US to en-US. The order of the others is kept.
    Plugin().SetKeyboards({"en_US", "xx_YY", "", "de", "zh_Hant_TW"});
    const std::vector<InstalledKeyboard> expected{
        {"en-US", "English"}, {"de", "Deutsch"}, {"zh-Hant-TW", "中文(繁體)"}};
    EXPECT_EQ(Settings().GetKeyboards(), expected);
    Plugin().SetKeyboards({"fr_FR"});
    // The list was kept by the first call, so the switch to French is not seen.
    EXPECT_EQ(Settings().GetKeyboards(), expected);
}

TEST_F(DeviceSettingsTest, AFailingPluginGivesTheBaseAnswersAndCachesNothing) {
    engine::AndroidBridge& bridge = engine::AndroidBridge::Get();
    // Registered under the names of the plugin's own methods, this takes their place and throws,
    // which puts each getter below on its failure path.
    const auto fail = [](const engine::BridgeArgs&) -> engine::BridgeValue {
        throw engine::Error("plugin gone");
    };
    bridge.RegisterStatic(native::DEVICE_LOCATION_CLASS, native::GET_NUM_KEYBOARDS, fail);
    bridge.RegisterStatic(native::DEVICE_LOCATION_CLASS, native::GET_LANGUAGE_CODE, fail);
    bridge.RegisterStatic(native::DEVICE_LOCATION_CLASS, native::GET_COUNTRY, fail);
    bridge.RegisterStatic(native::DEVICE_LOCATION_CLASS, native::CHECK_WRITE_EXTERNAL_PERMISSION, fail);
    // The exception must stay inside GetKeyboards and come out as an empty list.
    EXPECT_TRUE(Settings().GetKeyboards().empty());
    EXPECT_EQ(m_manager->GetLanguageCode(), "en_GB");
    EXPECT_EQ(m_manager->GetRegion(), "");
    EXPECT_FALSE(m_manager->HasStoragePermission());

    // Brings back the keyboard count alone, fixed at 1 to match the single keyboard set next. Had
    // the empty list been kept after the failure, Italian would not appear.
    bridge.RegisterStatic(native::DEVICE_LOCATION_CLASS, native::GET_NUM_KEYBOARDS,
                          [](const engine::BridgeArgs&) { return engine::BridgeValue(1); });
    Plugin().SetKeyboards({"it_IT"});
    EXPECT_EQ(Settings().GetKeyboards(), (std::vector<InstalledKeyboard>{{"it-IT", "italiano"}}));
}

TEST_F(DeviceSettingsTest, TheAdvertisingIdentifierAnswersEveryWaitingCaller) {
    std::vector<std::string> answers;
    const auto record = [&answers](const std::string& id, bool allowed) {
        answers.push_back(id + (allowed ? " allowed" : " not allowed"));
    };
    // False means that the identifier is not known yet and the callback has been put in the
    // waiting list. Both calls also send a request, hence the count of 2.
    EXPECT_FALSE(Settings().RunAdvertisingIdPlugin(record));
    EXPECT_FALSE(Settings().RunAdvertisingIdPlugin(record));
    EXPECT_TRUE(answers.empty());  // the plugin answers on a later frame
    EXPECT_EQ(World().Service<engine::AdvertisingIdPlugin>().RequestCount(), 2);
    Step();
    const std::string zero = std::string(engine::AdvertisingIdPlugin::ZERO_ID) + " not allowed";
    // Two callers and two requests still give two answers, not four: a callback is dropped from
    // the waiting list once it has been answered.
    EXPECT_EQ(answers, (std::vector<std::string>{zero, zero}));
    // With the identifier known, the callback runs before the call returns and no further request
    // goes out, so the count at the end is still 2.
    EXPECT_TRUE(Settings().RunAdvertisingIdPlugin(record));
    EXPECT_EQ(answers.size(), 3u);
    // The cast is unchecked and relies on the boot maker having returned a DeviceSettingsHandle.
    EXPECT_TRUE(static_cast<BNCore::DeviceSettingsHandle&>(*m_handle).RunAdvertisingIdPlugin(record));
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(World().Service<engine::AdvertisingIdPlugin>().RequestCount(), 2);
}

TEST_F(DeviceSettingsTest, MalformedIdentifierMessagesLeaveCallersWaiting) {
    // A plugin that never answers by itself: the test sends the answers.
    engine::AndroidBridge::Get().RegisterInstance(
        native::ADVERTISING_ID_CLASS, native::REQUEST_ADVERTISING_ID,
        [](const engine::AndroidObject&, const engine::BridgeArgs&) { return engine::BridgeValue{}; });
    std::vector<std::string> answers;
    Settings().RunAdvertisingIdPlugin([&answers](const std::string& id, bool allowed) {
        answers.push_back(id + (allowed ? "/true" : "/false"));
    });
    // A message must read as identifier, tilde, boolean. These lack the tilde, hold a word that is
    // no boolean, or end before the flag. None of them may store the "abc" part or use up the
    // waiting callback.
    for (const char* bad : {"abc", "abc~maybe", "abc~"}) {
        World().PostMessage(native::DEVICE_SETTINGS_OBJECT, native::ON_ADVERTISING_ID_RECEIVED, bad);
        Step();
        EXPECT_TRUE(answers.empty()) << bad;
        EXPECT_EQ(Settings().GetAdvertisingId(), "") << bad;
        EXPECT_EQ(Settings().WaitingAdvertisingIdCallbacks(), 1u) << bad;
    }
    // The flag is read without regard to case, so FALSE counts as false and the caller is answered
    // at last.
    World().PostMessage(native::DEVICE_SETTINGS_OBJECT, native::ON_ADVERTISING_ID_RECEIVED, "abc~FALSE");
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"abc/false"});
    EXPECT_EQ(Settings().GetAdvertisingId(), "abc");
    EXPECT_FALSE(Settings().IsTrackingAllowed());
    EXPECT_EQ(Settings().WaitingAdvertisingIdCallbacks(), 0u);
}

TEST_F(DeviceSettingsTest, ThePlatformNeutralBaseAnswersItsDefaults) {
    BNCore::DeviceSettings settings;
    EXPECT_EQ(settings.GetLanguageCode(), "en_GB");
    EXPECT_EQ(settings.GetRegion(), "");
    EXPECT_FALSE(settings.HasStoragePermission());
    // The base names its keyboard en_GB with an underscore, whereas the plugin's list uses
    // hyphens.
    EXPECT_EQ(settings.GetKeyboards(), (std::vector<InstalledKeyboard>{{"en_GB", "English"}}));
    std::string country;
    engine::Subscription subscription = BNCore::DeviceSettings::RecievedCountryCode.Subscribe(
        [&country](std::string code) { country = code; });
    settings.RequestProductLocale("any");
    // No Step is needed: the base raises the country event inside the request.
    EXPECT_EQ(country, "GB");
}

}  // namespace
