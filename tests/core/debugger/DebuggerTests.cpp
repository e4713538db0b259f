/*
 * Checks the debugger's static helpers, its settings asset, the assert dialogs and the performance
 * events. The fixture registers the debugger's types before a test body runs. The settings test
 * drives one service through two Initialise calls, first without an asset and then with a JSON
 * one, and reads the outcome through the static Debugger. The assert test follows a queue of
 * errors and the engine's time scale, which the dialogs share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/boot/BootFactories.h"
#include "core/debugger/AssertManager.h"
#include "core/debugger/Debugger.h"
#include "core/debugger/DebuggerService.h"
#include "core/debugger/DebuggerSettingsScriptable.h"
#include "core/debugger/DebuggerTypes.h"
#include "core/debugger/PerformanceEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

using namespace BNCore::Debugging;

namespace {

class DebuggerTest : public TestWorld {
protected:
    DebuggerTest() { RegisterDebuggerTypes(); }
};

TEST_F(DebuggerTest, ColoursAndTabs) {
    const char* expected[] = {"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Debugger::GetColour(i), expected[i]);
    // An index past either end falls back to colour 0: 7 and -1 both give C0C0C0FF, as index 0
    // does.
    EXPECT_EQ(Debugger::GetColour(7), "C0C0C0FF");
    EXPECT_EQ(Debugger::GetColour(-1), "C0C0C0FF");
    EXPECT_EQ(Debugger::GetTabs(3), "\t\t\t");
    EXPECT_EQ(Debugger::GetTabs(0), "");
    Debugger::IgnoreStackTrace("at X");
    EXPECT_TRUE(Debugger::IsStackTraceIgnored("at X"));
}

TEST_F(DebuggerTest, TheBootMakerLoadsTheSettingsAssetWhenPresent) {
    DebuggerService::RegisterWithBoot(World());
    auto debugger = World().Service<BNCore::BootFactories>().Make<BNCore::IDebugger>();
    ASSERT_TRUE(debugger);
    // With no asset on disk Initialise has to return normally and leave the settings empty.
    debugger->Initialise();
    EXPECT_FALSE(Debugger::Settings());
    WriteAsset("Resources/DebuggerSettings/DebuggerSettings.asset.json",
               R"({"type": "DebuggerSettingsScriptable", "fields": {"m_debugConsoleEnabled": true,
                   "m_debuggerSettings": [{"m_debugSystem": "AUDIO", "m_isEnabled": true}]}})");
    // The same service looks for the asset again, so a first attempt that found nothing must not
    // be remembered.
    debugger->Initialise();
    ASSERT_TRUE(Debugger::Settings());
    EXPECT_TRUE(Debugger::Settings()->m_debugConsoleEnabled);
    ASSERT_EQ(Debugger::Settings()->m_debuggerSettings.size(), 1u);
    EXPECT_EQ(Debugger::Settings()->m_debuggerSettings[0].SystemName(), "AUDIO");
}

TEST_F(DebuggerTest, ANewSettingsAssetHoldsEverySystemOffSortedByName) {
    auto settings = DebuggerSettingsScriptable::CreateDefault();
    ASSERT_EQ(settings->m_debuggerSettings.size(), 50u);
    EXPECT_EQ(settings->m_debuggerSettings.front().SystemName(), "ADS");
    EXPECT_TRUE(std::is_sorted(settings->m_debuggerSettings.begin(), settings->m_debuggerSettings.end(),
                               [](const auto& a, const auto& b) { return a.SystemName() < b.SystemName(); }));
    EXPECT_TRUE(std::none_of(settings->m_debuggerSettings.begin(), settings->m_debuggerSettings.end(),
                             [](const auto& s) { return s.m_isEnabled; }));
    settings->SetAllEnabled(true);
    // Index 10 stands for an arbitrary entry; the clone must carry the enabled flag along with the
    // name.
    EXPECT_TRUE(settings->m_debuggerSettings[10].Clone().m_isEnabled);
    EXPECT_EQ(SharedSystems::Name(SharedSystems::Systems::LOADING), "LOADING");
    // The number is pinned apart from the list above, whose order goes by name.
    EXPECT_EQ(static_cast<int>(SharedSystems::Systems::LOADING), 48);
}

TEST_F(DebuggerTest, AssertDialogsShowOneAtATimeStopTimeAndHonourIgnore) {
    auto* manager = engine::GameObject::Create("Asserts")->AddComponent<AssertManager>();
    manager->HandleError("bad", "trace");
    // The second error waits behind the first, so the queue counts 1: the dialog on show is not
    // part of it.
    manager->HandleError("worse", "trace");
    ASSERT_TRUE(manager->ShownDialog());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(manager->QueuedCount(), 1u);
    manager->ShownDialog()->PressIgnore();  // "bad" is ignored from now on; "worse" shows
    ASSERT_TRUE(manager->ShownDialog());
    // The dialog's message is the error and its trace joined by a newline, "worse" and "trace"
    // here.
    EXPECT_EQ(manager->ShownDialog()->Error().message, "worse\ntrace");
    manager->ShownDialog()->PressClose();
    EXPECT_FALSE(manager->ShownDialog());
    // Time runs again once the last dialog has closed, not between two queued ones.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    manager->HandleError("bad", "trace");
    EXPECT_FALSE(manager->ShownDialog());
}

TEST_F(DebuggerTest, PerformanceSendersRaiseOnlyWithListeners) {
    // Nobody has subscribed yet, so this send must simply do nothing.
    BNDebug::Performance::PerformanceEvents::SendFPSValuesEvent(30.0f);
    float seen = 0.0f;
    auto subscription =
        BNDebug::Performance::PerformanceEvents::FPSValuesEvent.Subscribe([&](float v) { seen = v; });
    BNDebug::Performance::PerformanceEvents::SendFPSValuesEvent(60.0f);
    EXPECT_EQ(seen, 60.0f);
}

}  // namespace
