#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/testharness/BNUnitTest.h"
#include "platform/engine/Routine.h"

namespace BNCore::UnitTest {

// One discovered test and its outcome, which the driving tool records.
class BNUnitTestNodeInfo {
public:
    explicit BNUnitTestNodeInfo(const BNUnitTestRegistration& registration);

    int Priority() const { return m_priotity; }
    const std::string& GroupName() const { return m_groupName; }
    const std::string& TestName() const { return m_testName; }
    const std::string& ClassName() const { return m_className; }
    const std::string& MethodName() const { return m_methodName; }
    UnitTestType GetUnitTestType() const { return m_unitTestType; }
    BNUnitTestCallback& Callback() { return m_callback; }
    const BNUnitTestMethod& MethodInfo() const { return m_methodInfo; }
    bool OutputCallback() const { return m_outputCallback; }
    void OutputCallback(bool passed) { m_outputCallback = passed; }
    bool OnFinishedCallback() const { return m_onFinishedCallback; }
    void OnFinishedCallback(bool finished) { m_onFinishedCallback = finished; }

private:
    int m_priotity = 0;
    std::string m_groupName;
    std::string m_testName;
    std::string m_className;
    std::string m_methodName;
    bool m_outputCallback = false;
    bool m_onFinishedCallback = false;
    BNUnitTestCallback m_callback;
    BNUnitTestMethod m_methodInfo;
    UnitTestType m_unitTestType = UnitTestType::EDIT_MODE;
};

// Group name -> its tests in run order; groups in their sorted order.
using NodeGroups = std::vector<std::pair<std::string, std::vector<std::shared_ptr<BNUnitTestNodeInfo>>>>;

// Finds every registered test, orders it (groups by name, then by priority inside a group, ties in
// registration order), runs the edit-mode tests one after another and writes JSON reports.
class BNUnitTestNodeManager {
public:
    static constexpr const char* REPORT_FOLDER = "BNTools";
    static constexpr const char* REPORT_SUBFOLDER = "tmp";
    static constexpr const char* REPORT_PREFIX = "BrenloUnitTestResults_";

    // Every test of the process registry.
    BNUnitTestNodeManager();
    explicit BNUnitTestNodeManager(const std::vector<BNUnitTestRegistration>& registrations);

    // None when the mode has no tests.
    const std::optional<NodeGroups>& NodeInfoGroupEDIT() const { return m_nodeInfoGroupEDIT; }
    const std::optional<NodeGroups>& NodeInfoGroupPLAY() const { return m_nodeInfoGroupPLAY; }

    // Calls each edit-mode test with its callback, then waits frame by frame until the tool marks
    // it finished before starting the next. A test that throws ends the routine (the error is
    // logged by the routine host). The caller starts the routine on a component of its own, and
    // keeps the manager alive while it runs.
    engine::Routine RunAllMethodsEdit();
    // Writes "<base>/BNTools/tmp/BrenloUnitTestResults_<modeType>.json" (base: the working folder)
    // with one row per test; nothing for an absent or empty map. A failed write throws engine::Error.
    static void SaveToJson(const std::optional<NodeGroups>& dictionaryNodeInfo, const std::string& modeType,
                           const std::string& baseFolder = "");
    void InvokeAllTestMethods() {}

private:
    void Discover(const std::vector<BNUnitTestRegistration>& registrations);

    std::optional<NodeGroups> m_nodeInfoGroupEDIT;
    std::optional<NodeGroups> m_nodeInfoGroupPLAY;
};

}  // namespace BNCore::UnitTest
