// The bridge's dispatch by class and method name, and what it does with calls nobody answers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/device/AndroidBridge.h"
#include "platform/device/HapticFeedback.h"
#include "platform/device/NativePluginNames.h"
#include "tests/support/TestWorld.h"

using engine::AndroidBridge;
using engine::AndroidObject;
using engine::BridgeArg;
using engine::BridgeArgs;
using engine::BridgeValue;
using engine::LogLevel;

namespace {

// Gives each test a world and reaches the bridge as that world's service. Tests register handlers
// under a class and member name, then call them by the same names. Arguments travel as BridgeArgs
// and answers as BridgeValue, and the type named in the call decides what the caller gets back.
class BridgeTest : public TestWorld {
protected:
    AndroidBridge& Bridge() { return World().Service<AndroidBridge>(); }
};

TEST_F(BridgeTest, DispatchesStaticInstanceFieldAndUiThreadCallsToTheirHandlers) {
    AndroidBridge& bridge = Bridge();
    bridge.RegisterStatic("com.example.Greeter", "Greet", [](const BridgeArgs& args) {
        return "hello " + BridgeArg<std::string>(args, 0) + " x" + std::to_string(BridgeArg<int>(args, 1));
    });
    // Calls back into the bridge while the bridge is dispatching, so dispatch has to allow nested
    // calls. The capture is by reference, so the handler relies on the bridge outliving it.
    bridge.RegisterStatic("com.example.Greeter", "Make",
                          [&bridge](const BridgeArgs&) { return bridge.NewObject("com.example.Counter"); });
    bridge.RegisterInstance("com.example.Counter", "Add",
                            [](const AndroidObject& self, const BridgeArgs& args) {
                                // Mixes the object's id into the answer to prove which object was
                                // passed as self. With an id of 2 and an argument of 5 the result
                                // is 2005.
                                return static_cast<int>(self.Id()) * 1000 + BridgeArg<int>(args, 0);
                            });
    bridge.RegisterStaticField("com.example.Greeter", "LIMIT", 7);

    // The literal "bob" is read back as a std::string and 3 as an int, so the handler builds
    // "hello bob x3".
    EXPECT_EQ(bridge.CallStatic<std::string>("com.example.Greeter", "Greet", "bob", 3), "hello bob x3");
    const AndroidObject first = bridge.CallStatic<AndroidObject>("com.example.Greeter", "Make");
    const AndroidObject second = bridge.CallStatic<AndroidObject>("com.example.Greeter", "Make");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.ClassName(), "com.example.Counter");
    EXPECT_NE(first, second);
    // Called on the second object, so an answer computed for the first one would differ by a
    // multiple of 1000.
    EXPECT_EQ(bridge.Call<int>(second, "Add", 5), static_cast<int>(second.Id()) * 1000 + 5);
    EXPECT_EQ(bridge.GetStatic<int>("com.example.Greeter", "LIMIT"), 7);

    // The activity stays the same for the run, and work for its UI thread runs.
    EXPECT_EQ(bridge.CurrentActivity(), AndroidBridge::Get().CurrentActivity());
    EXPECT_EQ(bridge.CurrentActivity().ClassName(), AndroidBridge::ACTIVITY_CLASS);
    bool ran = false;
    bridge.RunOnUiThread(bridge.CurrentActivity(), [&] { ran = true; });
    // Checked straight after the call with no Step between, so the task must have run before
    // RunOnUiThread returned.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(BridgeTest, FailedCallsAreLoggedAndAnswerTheDefault) {
    AndroidBridge& bridge = Bridge();
    // The return type is spelled out because a lambda that does nothing but throw would be deduced
    // as returning void.
    bridge.RegisterStatic("com.example.Flaky", "Throws",
                          [](const BridgeArgs&) -> BridgeValue { throw std::runtime_error("boom"); });
    bridge.RegisterStatic("com.example.Flaky", "Text", [](const BridgeArgs&) { return BridgeValue("text"); });
    bridge.RegisterStatic("com.example.Flaky", "NeedsInt",
                          [](const BridgeArgs& args) { return BridgeArg<int>(args, 0); });

    struct Case {
        const char* what;
        // Each call asks for an int, so one loop can expect the same default of 0 from all the
        // cases.
        std::function<int()> call;
        const char* logged;
    };
    // The cases fail at different points: finding the class, method or field, running the handler,
    // reading an argument, converting the answer, or having no object to call on. Each one names
    // the text that should tell a reader of the log which it was.
    const Case cases[] = {
        {"unknown class", [&] { return bridge.CallStatic<int>("com.example.Missing", "Any"); },
         "com.example.Missing"},
        {"unknown method", [&] { return bridge.CallStatic<int>("com.example.Flaky", "Nope"); }, "Nope"},
        {"handler throws", [&] { return bridge.CallStatic<int>("com.example.Flaky", "Throws"); }, "boom"},
        {"wrong answer kind", [&] { return bridge.CallStatic<int>("com.example.Flaky", "Text"); },
         "answered text"},
        {"missing argument", [&] { return bridge.CallStatic<int>("com.example.Flaky", "NeedsInt"); },
         "argument 0"},
        {"argument of another kind",
         [&] { return bridge.CallStatic<int>("com.example.Flaky", "NeedsInt", "seven"); }, "argument 0"},
        {"unknown field", [&] { return bridge.GetStatic<int>("com.example.Flaky", "NOPE"); }, "NOPE"},
        {"null object", [&] { return bridge.Call<int>(AndroidObject{}, "Add", 1); }, "null object"},
        {"unknown instance method", [&] { return bridge.Call<int>(bridge.PlayerView(), "fly"); }, "fly"},
    };
    for (const Case& c : cases) {
        // Clears earlier errors, since several cases share a class name and fragments such as
        // "argument 0".
        ClearLog();
        EXPECT_EQ(c.call(), 0) << c.what;
        EXPECT_TRUE(LogContains(LogLevel::Error, c.logged)) << c.what;
    }
    // The default depends on the type asked for: an empty string here, and a null object on the
    // next line.
    EXPECT_EQ(bridge.CallStatic<std::string>("com.example.Missing", "Any"), "");
    EXPECT_FALSE(bridge.CallStatic<AndroidObject>("com.example.Missing", "Any"));

    // Work for the UI thread needs an activity; a throwing task is contained.
    ClearLog();
    bool ran = false;
    // The player view is a real object but not an activity, so the task must be refused and left
    // unrun.
    bridge.RunOnUiThread(bridge.PlayerView(), [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(LogContains(LogLevel::Error, "needs an activity"));
    // Reaching the next line shows that the exception was logged and did not escape to the caller.
    bridge.RunOnUiThread(bridge.CurrentActivity(), [] { throw std::runtime_error("ui boom"); });
    EXPECT_TRUE(LogContains(LogLevel::Error, "ui boom"));
}

TEST_F(BridgeTest, PlayerViewHapticFeedbackIsRecordedWithTheVirtualKeyConstant) {
    AndroidBridge& bridge = Bridge();
    // Reads the constant through the bridge as a static field, as a caller would, and then
    // compares it with the value the code declares.
    const int key =
        bridge.GetStatic<int>(engine::native::HAPTIC_CONSTANTS_CLASS, engine::native::VIRTUAL_KEY);
    EXPECT_EQ(key, engine::native::VIRTUAL_KEY_VALUE);
    EXPECT_TRUE(bridge.Call<bool>(bridge.PlayerView(), engine::native::PERFORM_HAPTIC_FEEDBACK, key));
    EXPECT_TRUE(bridge.Call<bool>(bridge.PlayerView(), engine::native::PERFORM_HAPTIC_FEEDBACK, key));
    // The two identical calls must leave two entries, so a repeated effect is not merged into one.
    EXPECT_EQ(engine::HapticFeedback::Get().Performed(), (std::vector<int>{key, key}));
    // Without its constant the call fails and nothing vibrates.
    EXPECT_FALSE(bridge.Call<bool>(bridge.PlayerView(), engine::native::PERFORM_HAPTIC_FEEDBACK));
    // Still two entries: the call without its constant answered false, the default for bool, and
    // recorded nothing.
    EXPECT_EQ(engine::HapticFeedback::Get().Performed().size(), 2u);
}

}  // namespace
