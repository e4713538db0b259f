// The vendor SDK stand-ins: what they record, their answers raised by tests, and that the keys
// they are given never reach the log.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/CrashReporter.h"
#include "platform/device/InstallAttributionSdk.h"
#include "platform/device/SocialSdk.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "tests/support/TestWorld.h"

using engine::CrashReporter;
using engine::DependencyStatus;
using engine::GameObject;
using engine::InstallAttributionSdk;
using engine::LogLevel;
using engine::SocialSdk;

namespace {

// The last test searches the log for these four values, so each has to be text that an ordinary
// log line would not contain.
constexpr const char* DEV_KEY = "Kq3TestDevKey0000000zz";
constexpr const char* APP_ID = "id-app-777";
constexpr const char* SOCIAL_APP_ID = "social-app-31337";
constexpr const char* SOCIAL_TOKEN = "client-token-abcdef";

// The attribution SDK's callback object.
class AttributionListener : public engine::Behaviour {
public:
    // Results find their handlers by these names on the object whose name is given to Initialise.
    static void Reflect(engine::TypeInfo<AttributionListener>& t) {
        t.Method(InstallAttributionSdk::CONVERSION_DATA_SUCCESS, &AttributionListener::OnConversionData)
            .Method(InstallAttributionSdk::APP_OPEN_ATTRIBUTION_FAILURE,
                    &AttributionListener::OnAppOpenFailure);
    }
    void OnConversionData(const std::string& data) { m_heard.push_back("conversion " + data); }
    void OnAppOpenFailure(const std::string& error) { m_heard.push_back("app open failed " + error); }

    std::vector<std::string> m_heard;
};

class SdkTest : public TestWorld {
protected:
    // Lines come grouped by level, Info first, not in the order they were logged.
    std::vector<std::string> AllLogLines() const {
        std::vector<std::string> all;
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            for (std::string& line : Logged(level)) all.push_back(std::move(line));
        }
        return all;
    }
};

TEST_F(SdkTest, AttributionRecordsTheGamesCallsAndDeliversTheResultsTestsRaise) {
    // The object's name is the same text that is later passed to Initialise, since the results are
    // sent to that name.
    auto* listener = GameObject::Create("AttributionCallbacks")->AddComponent<AttributionListener>();
    auto& sdk = InstallAttributionSdk::Get();
    std::vector<int> responses;
    // Declared after responses and therefore destroyed before it; the callback writes into that
    // vector by reference.
    engine::Subscription subscription =
        sdk.RequestResponse().Subscribe([&](int status, const std::string& description) {
            // Folds both arguments into one number: 200 with the text ok gives 200 + 1 = 201, and
            // any other text would give 200.
            responses.push_back(status + (description == "ok"));
        });

    // Before it is initialised and started nothing is taken.
    sdk.Start();
    sdk.SendEvent("early", {});
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(sdk.GetInstallId().empty());
    // An empty key throws, and the failed call does not stand in the way of the proper Initialise
    // below.
    EXPECT_THROW(sdk.Initialise({"", APP_ID}, "AttributionCallbacks"), engine::Error);

    sdk.Initialise({DEV_KEY, APP_ID}, "AttributionCallbacks");
    sdk.SetCustomerUserId(R"({"vendorID": "V1"})");
    sdk.Start();
    sdk.SendEvent("af_level_achieved", {{"af_level", "3"}});
    EXPECT_EQ(sdk.DeveloperKey(), DEV_KEY);
    EXPECT_EQ(sdk.CustomerUserId(), R"({"vendorID": "V1"})");
    EXPECT_FALSE(sdk.GetInstallId().empty());
    // The event sent before the start is missing here, so it was dropped and not held back for
    // later.
    EXPECT_EQ(sdk.SentEvents(),
              (std::vector<engine::AttributionEvent>{{"af_level_achieved", {{"af_level", "3"}}}}));

    // Subscribers run inside this call, with no frame needed; the two raises below go through
    // named messages instead.
    sdk.RaiseRequestResponse(200, "ok");
    EXPECT_EQ(responses, (std::vector<int>{201}));
    sdk.RaiseConversionDataSuccess(R"({"status": "organic"})");
    sdk.RaiseAppOpenAttributionFailure("no link");
    EXPECT_TRUE(listener->m_heard.empty());  // results arrive as messages on the next frame
    Step();
    EXPECT_EQ(listener->m_heard,
              (std::vector<std::string>{R"(conversion {"status": "organic"})", "app open failed no link"}));
    EXPECT_EQ(InstallAttributionSdk::CallbackTextToTable(R"({"status": "organic"})")["status"], "organic");
    // Text that is not JSON gives an empty table instead of an exception.
    EXPECT_TRUE(InstallAttributionSdk::CallbackTextToTable("not json").empty());

    // Stopped, events are dropped.
    sdk.Stop(true);
    sdk.SendEvent("af_level_achieved", {{"af_level", "4"}});
    EXPECT_TRUE(sdk.IsStopped());
    // The size stays at 1: the level 4 event was dropped, while the one sent before the stop is
    // still recorded.
    EXPECT_EQ(sdk.SentEvents().size(), 1u);
}

TEST_F(SdkTest, CrashReporterAnswersItsDependencyCheckOnALaterFrame) {
    auto& reporter = CrashReporter::Get();
    std::vector<DependencyStatus> answers;
    // The status is taken when a check is requested, not when it is answered: the first check
    // keeps UpdateRequired although the status changes before the frame runs.
    reporter.SetDependencyStatus(DependencyStatus::UpdateRequired);
    reporter.CheckDependenciesAsync([&](DependencyStatus status) { answers.push_back(status); });
    reporter.SetDependencyStatus(DependencyStatus::Available);
    reporter.CheckDependenciesAsync([&](DependencyStatus status) {
        answers.push_back(status);
        // Available, the default app is there for the callback to take.
        ASSERT_NE(CrashReporter::Get().DefaultApp(), nullptr);
        // Reached only when the assertion above held; a failed ASSERT returns from this lambda and
        // not from the test.
        EXPECT_EQ(CrashReporter::Get().DefaultApp()->name, CrashReporter::DEFAULT_APP_NAME);
    });
    EXPECT_TRUE(answers.empty());
    // Setting the status to Available is not enough: there is no default app until the frame that
    // answers the check.
    EXPECT_EQ(reporter.DefaultApp(), nullptr);
    Step();
    EXPECT_EQ(answers,
              (std::vector<DependencyStatus>{DependencyStatus::UpdateRequired, DependencyStatus::Available}));

    reporter.LogLine("EventErrorCallback statusCode: 500");
    reporter.LogException(std::runtime_error("EventErrorCallback"));
    // Lines and exceptions are kept apart, and an exception is recorded by its what() text.
    EXPECT_EQ(reporter.Lines(), (std::vector<std::string>{"EventErrorCallback statusCode: 500"}));
    EXPECT_EQ(reporter.Exceptions(), (std::vector<std::string>{"EventErrorCallback"}));
}

TEST_F(SdkTest, SocialSdkInitialisesOnALaterFrameThenCountsActivations) {
    auto& social = SocialSdk::Get();
    int completed = 0;
    social.Initialise({SOCIAL_APP_ID, SOCIAL_TOKEN}, [&] {
        ++completed;
        // By the time the callback runs the SDK already counts as initialised, so this activation
        // is taken.
        if (SocialSdk::Get().IsInitialised()) SocialSdk::Get().ReportActivation();
    });
    social.ReportActivation();  // not initialised yet: ignored
    EXPECT_FALSE(social.IsInitialised());
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(social.IsInitialised());
    social.ReportActivation();  // a resume
    // One activation from the callback and one from the resume; the early call left no trace.
    EXPECT_EQ(social.ActivationCount(), 2);
    EXPECT_THROW(social.Initialise({"", SOCIAL_TOKEN}), engine::Error);
}

TEST_F(SdkTest, KeysAndIdsFromConfigurationNeverReachTheLog) {
    GameObject::Create("AttributionCallbacks")->AddComponent<AttributionListener>();
    auto& sdk = InstallAttributionSdk::Get();
    sdk.Initialise({DEV_KEY, APP_ID}, "AttributionCallbacks");
    // A repeated Initialise, an event after the stop and a failed Initialise are run as well, so
    // that whatever they log is searched too.
    sdk.Initialise({DEV_KEY, APP_ID}, "AttributionCallbacks");
    // The app id is placed inside the user id, so logging the user id would also fail the test.
    sdk.SetCustomerUserId(std::string("{\"vendorID\": \"") + APP_ID + "\"}");
    sdk.Start();
    sdk.SendEvent("af_level_achieved", {{"af_level", "1"}});
    sdk.Stop(true);
    sdk.SendEvent("dropped", {});
    sdk.Stop(false);
    sdk.RaiseConversionDataFail("error");
    sdk.WriteLog("onConversionDataFail", "error");
    SocialSdk::Get().Initialise({SOCIAL_APP_ID, SOCIAL_TOKEN});
    SocialSdk::Get().ReportActivation();
    Step();
    SocialSdk::Get().ReportActivation();
    EXPECT_THROW(sdk.Initialise({"", APP_ID}, "x"), engine::Error);

    const std::vector<std::string> lines = AllLogLines();
    // With no lines at all the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());  // the flow did log
    for (const std::string& line : lines) {
        for (const char* secret : {DEV_KEY, APP_ID, SOCIAL_APP_ID, SOCIAL_TOKEN}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
