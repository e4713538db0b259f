// The desktop's native plugins as the game reaches them: through the bridge by name, answering
// through named messages to the persistent objects.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/AdvertisingIdPlugin.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/DeviceLocationPlugin.h"
#include "platform/device/LifecycleBroadcaster.h"
#include "platform/device/NativePluginNames.h"
#include "platform/device/Permissions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeInfo.h"
#include "tests/support/TestWorld.h"

namespace native = engine::native;
using engine::AndroidBridge;
using engine::AndroidObject;
using engine::DeviceLocale;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Keeps callers waiting for the advertising identifier and answers them all from the plugin's
// message, the way the device-settings component does.
class AdvertisingIdWaiters : public engine::Behaviour {
public:
    using Answer = std::function<void(const std::string& id, bool trackingAllowed)>;

    // Registers the handler under the message's name, which is how the answer reaches it; without
    // this entry the callers would keep waiting.
    static void Reflect(engine::TypeInfo<AdvertisingIdWaiters>& t) {
        t.Method(native::ON_ADVERTISING_ID_RECEIVED, &AdvertisingIdWaiters::OnAdvertisingIdReceived);
    }

    // True when answered at once; otherwise waits and asks the plugin again.
    bool Request(Answer answer) {
        if (m_id) {
            answer(*m_id, m_trackingAllowed);
            return true;
        }
        // Queued before the plugin is called, so the caller is already in the list whenever the
        // answer comes. A second caller arriving before then sends a native request of its own.
        m_waiting.push_back(std::move(answer));
        AndroidBridge& bridge = AndroidBridge::Get();
        const AndroidObject plugin =
            bridge.CallStatic<AndroidObject>(native::ADVERTISING_ID_CLASS, native::GET_INSTANCE);
        const AndroidObject activity = bridge.CurrentActivity();
        // The lambda holds references to locals of this function, so it has to run before Request
        // returns. A deferred run would need copies of plugin and activity.
        bridge.RunOnUiThread(activity,
                             [&] { bridge.Call(plugin, native::REQUEST_ADVERTISING_ID, activity); });
        return false;
    }

    // Expects text of the form id~True or id~False: for abc~True the cut is at 3, giving the id
    // abc and the flag True. Text without a ~ or with another flag is counted in m_messages but
    // changes nothing else, so the callers go on waiting for the next message.
    void OnAdvertisingIdReceived(const std::string& text) {
        ++m_messages;
        const auto cut = text.find('~');
        if (cut == std::string::npos) return;
        const std::string flag = text.substr(cut + 1);
        if (flag != "True" && flag != "False") return;
        m_id = text.substr(0, cut);
        m_trackingAllowed = flag == "True";
        // The list is emptied before the first callback runs, so a callback that calls Request
        // cannot disturb the loop, and a later message does not answer the same callers twice.
        std::vector<Answer> waiting;
        waiting.swap(m_waiting);
        for (Answer& answer : waiting) answer(*m_id, m_trackingAllowed);
    }

    int m_messages = 0;

private:
    // Empty until the first well-formed message; from then on Request answers from it without
    // going to the plugin. m_trackingAllowed means nothing before that.
    std::optional<std::string> m_id;
    bool m_trackingAllowed = true;
    std::vector<Answer> m_waiting;
};

// Records the lifecycle notifications it receives.
class LifecycleListener : public engine::Behaviour {
public:
    // Each name has to match the notification's message name letter for letter. The four handlers
    // write to one list, so the order across different notifications can be checked.
    static void Reflect(engine::TypeInfo<LifecycleListener>& t) {
        t.Method("_BroadcastUIApplicationDidFinishLaunchingNotification", &LifecycleListener::OnLaunched)
            .Method("_BroadcastUIApplicationDidBecomeActiveNotification", &LifecycleListener::OnActive)
            .Method("_BroadcastUIApplicationDidReceiveMemoryWarningNotification",
                    &LifecycleListener::OnMemoryWarning)
            .Method("_BroadcastUIApplicationDidOpenURL", &LifecycleListener::OnOpenUrl);
    }
    void OnLaunched() { m_heard.push_back("launched"); }
    void OnActive() { m_heard.push_back("active"); }
    void OnMemoryWarning() { m_heard.push_back("memory"); }
    void OnOpenUrl(const std::string& url) { m_heard.push_back("url " + url); }

    std::vector<std::string> m_heard;
};

using NativePluginTest = TestWorld;

TEST_F(NativePluginTest, AdvertisingIdRequestAnswersEveryWaitingCallerThroughANamedMessage) {
    // The object must carry this exact name, because the plugin's answer is addressed to the
    // object by name.
    auto* settings = GameObject::Create(native::DEVICE_SETTINGS_OBJECT)->AddComponent<AdvertisingIdWaiters>();
    std::vector<std::pair<std::string, bool>> answers;
    const auto record = [&](const std::string& id, bool tracking) { answers.emplace_back(id, tracking); };

    EXPECT_FALSE(settings->Request(record));
    EXPECT_FALSE(settings->Request(record));
    // Never answered inside the request: the answer is a message for the next frame.
    EXPECT_TRUE(answers.empty());
    // Both requests have already reached the plugin, although neither has been answered.
    EXPECT_EQ(engine::AdvertisingIdPlugin::Get().RequestCount(), 2);

    Step();
    const std::pair<std::string, bool> zero{engine::AdvertisingIdPlugin::ZERO_ID, false};
    // The first message answers both callers and the second finds nobody waiting, which is why
    // there are two answers and not four.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{zero, zero}));
    EXPECT_EQ(settings->m_messages, 2);  // one answer per native request

    // Known now: answered at once, no further native request.
    EXPECT_TRUE(settings->Request(record));
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(engine::AdvertisingIdPlugin::Get().RequestCount(), 2);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(NativePluginTest, DeviceLocationAnswersFromTheLocaleAndHoldsTheStoragePermission) {
    // Parse gives an optional, and dereferencing it relies on this name being a valid locale.
    engine::DeviceLocationPlugin::Get().SetLocale(*DeviceLocale::Parse("pt_BR.UTF-8"));
    AndroidBridge& bridge = AndroidBridge::Get();
    const char* cls = native::DEVICE_LOCATION_CLASS;
    EXPECT_EQ(bridge.CallStatic<std::string>(cls, native::GET_COUNTRY), "BR");
    EXPECT_EQ(bridge.CallStatic<std::string>(cls, native::GET_LANGUAGE_CODE), "pt-BR");
    ASSERT_EQ(bridge.CallStatic<int>(cls, native::GET_NUM_KEYBOARDS), 1);
    // The keyboard code keeps the underscore, while the language code above has a hyphen.
    EXPECT_EQ(bridge.CallStatic<std::string>(cls, native::GET_KEYBOARD_LANGUAGE, 0), "pt_BR");
    // Checked before the bad index, so the error found afterwards comes from asking for keyboard 1
    // when the single one is 0.
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    EXPECT_EQ(bridge.CallStatic<std::string>(cls, native::GET_KEYBOARD_LANGUAGE, 1), "");
    EXPECT_TRUE(LogContains(LogLevel::Error, "out of range"));

    EXPECT_TRUE(bridge.CallStatic<bool>(cls, native::CHECK_WRITE_EXTERNAL_PERMISSION));
    // Taken away, then asked for: the request is recorded and grants it.
    engine::Permissions::Get().SetHeld(engine::Permissions::WRITE_EXTERNAL_STORAGE, false);
    // The check follows the current state: held at first, not held after SetHeld, held again after
    // the request, with no frame in between.
    EXPECT_FALSE(bridge.CallStatic<bool>(cls, native::CHECK_WRITE_EXTERNAL_PERMISSION));
    bridge.CallStatic(cls, native::REQUEST_WRITE_EXTERNAL_STORAGE_PERMISSION, "Title", "Body", "OK");
    EXPECT_TRUE(bridge.CallStatic<bool>(cls, native::CHECK_WRITE_EXTERNAL_PERMISSION));
    // One entry: neither the checks nor SetHeld count as requests.
    EXPECT_EQ(engine::Permissions::Get().Requests(),
              (std::vector<std::string>{engine::Permissions::WRITE_EXTERNAL_STORAGE}));
}

TEST(DeviceLocaleTest, ParsesLocaleNamesIntoLanguageTagsAndCountries) {
    struct Case {
        const char* name;
        const char* tag;  // nullptr: not a locale
        const char* country;
    };
    // Case is normalised (EN_us becomes en-US) and the encoding is dropped. Chinese gets its
    // script from the region, Hant for TW and HK and Hans for CN; of the modifiers, @latin adds
    // Latn and @euro adds nothing. The refused names include a one-letter language, a full word,
    // and the regions G1 and GBR, while the three digits of 419 pass.
    const Case cases[] = {
        {"en_GB.UTF-8", "en-GB", "GB"},
        {"de_DE@euro", "de-DE", "DE"},
        {"fr", "fr", ""},
        {"pt_BR", "pt-BR", "BR"},
        {"EN_us.utf8", "en-US", "US"},
        {"zh_TW.Big5", "zh-Hant-TW", "TW"},
        {"zh_HK.UTF-8", "zh-Hant-HK", "HK"},
        {"zh_CN.UTF-8", "zh-Hans-CN", "CN"},
        {"sr_RS@latin", "sr-Latn-RS", "RS"},
        {"es_419", "es-419", "419"},
        {"ast_ES", "ast-ES", "ES"},
        {"C", nullptr, nullptr},
        {"C.UTF-8", nullptr, nullptr},
        {"POSIX", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"e_GB", nullptr, nullptr},
        {"english_GB", nullptr, nullptr},
        {"en_G1", nullptr, nullptr},
        {"en_GBR", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto locale = DeviceLocale::Parse(c.name);
        // A null tag marks a name that Parse must refuse; the continue keeps the loop from
        // dereferencing the empty result.
        if (!c.tag) {
            EXPECT_FALSE(locale) << c.name;
            continue;
        }
        ASSERT_TRUE(locale) << c.name;
        EXPECT_EQ(locale->LanguageTag(), c.tag) << c.name;
        EXPECT_EQ(locale->country, c.country) << c.name;
    }
    // The script that shows in the tag as Latn is left out of the keyboard code.
    EXPECT_EQ(DeviceLocale::Parse("sr_RS@latin")->KeyboardCode(), "sr_RS");
}

TEST(DeviceLocaleTest, EnvironmentFollowsTheCLibraryOrderAndFallsBack) {
    // The inner lambda owns a copy of the map, so the pointers from c_str stay valid while the
    // callable lives. An absent name gives nullptr, as getenv does.
    const auto from = [](std::map<std::string, std::string> env) {
        return DeviceLocale::FromEnvironment([env](const char* name) -> const char* {
            auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        });
    };
    EXPECT_EQ(from({{"LANG", "fr_FR.UTF-8"}}).LanguageTag(), "fr-FR");
    EXPECT_EQ(from({{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_AT"}}).LanguageTag(), "de-AT");
    // LC_ALL wins over LC_MESSAGES, which wins over LANG.
    EXPECT_EQ(from({{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_AT"}, {"LC_ALL", "it_IT"}}).LanguageTag(),
              "it-IT");
    EXPECT_EQ(from({{"LC_ALL", ""}, {"LANG", "nl_BE"}}).LanguageTag(), "nl-BE");  // empty counts as unset
    EXPECT_EQ(from({}), DeviceLocale::Fallback());
    // C counts as set, so it wins over LANG; as it names no locale, the result is the fallback and
    // not fr-FR.
    EXPECT_EQ(from({{"LC_ALL", "C"}, {"LANG", "fr_FR"}}), DeviceLocale::Fallback());
    EXPECT_EQ(from({{"LANG", "???"}}), DeviceLocale::Fallback());
    EXPECT_EQ(DeviceLocale::Fallback().LanguageTag(), "en-GB");
}

TEST_F(NativePluginTest, BroadcasterSendsNothingUntilStartedThenRelaysToTheLifecycleObject) {
    auto* listener = GameObject::Create(native::LIFECYCLE_OBJECT)->AddComponent<LifecycleListener>();
    auto& broadcaster = engine::LifecycleBroadcaster::Get();
    // Before the start a broadcast reports false and is lost, not kept for later: the final list
    // holds a single memory entry, from the call after the start.
    EXPECT_FALSE(broadcaster.Broadcast(engine::LifecycleNotification::ReceivedMemoryWarning));
    Step();
    EXPECT_TRUE(listener->m_heard.empty());

    // Starting by itself sends the launched and active notifications; the second start does not
    // repeat them.
    AndroidBridge::Get().CallStatic(native::BROADCAST_CLASS, native::BROADCAST_START);
    AndroidBridge::Get().CallStatic(native::BROADCAST_CLASS, native::BROADCAST_START);  // starts once
    broadcaster.MemoryWarning();
    broadcaster.Broadcast(engine::LifecycleNotification::OpenUrl, "https://example.com/x");
    EXPECT_TRUE(listener->m_heard.empty());
    Step();
    // The messages arrive in the order they were sent, all within one frame.
    EXPECT_EQ(listener->m_heard,
              (std::vector<std::string>{"launched", "active", "memory", "url https://example.com/x"}));
}

}  // namespace
