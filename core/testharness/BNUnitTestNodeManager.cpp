/*
 * Turns registrations into shared nodes, sorts them into one group list per mode, runs the
 * edit-mode list and writes a given list out as JSON. Discover fills both lists in the
 * constructor, so registrations added later are not picked up. Run and report meet only in the
 * nodes: whoever drives the tests sets the result and finished flags there, and SaveToJson reads
 * the results back. Play-mode tests are listed, but no routine here runs them.
 */
#include "core/testharness/BNUnitTestNodeManager.h"

#include <algorithm>

#include "core/json/JsonObject.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/FileUtils.h"
#include "platform/engine/Error.h"
#include "platform/storage/DataPaths.h"

namespace BNCore::UnitTest {

BNUnitTestNodeInfo::BNUnitTestNodeInfo(const BNUnitTestRegistration& registration)
    : m_priotity(registration.attribute.Priority()),
      m_groupName(registration.attribute.GroupName()),
      m_testName(registration.attribute.TestName()),
      m_className(registration.className),
      m_methodName(registration.methodName),
      m_methodInfo(registration.method),
      m_unitTestType(registration.attribute.TestType()) {}

BNUnitTestNodeManager::BNUnitTestNodeManager() {
    Discover(BNUnitTestRegistry::All());
}

BNUnitTestNodeManager::BNUnitTestNodeManager(const std::vector<BNUnitTestRegistration>& registrations) {
    Discover(registrations);
}

void BNUnitTestNodeManager::Discover(const std::vector<BNUnitTestRegistration>& registrations) {
    using Node = std::shared_ptr<BNUnitTestNodeInfo>;
    // std::string order compares character codes, so a group "UI" comes before "audio".
    const auto byGroup = [](const Node& a, const Node& b) { return a->GroupName() < b->GroupName(); };
    std::vector<Node> all;
    for (const BNUnitTestRegistration& registration : registrations)
        all.push_back(std::make_shared<BNUnitTestNodeInfo>(registration));
    std::stable_sort(all.begin(), all.end(), byGroup);

    const auto build = [&](UnitTestType type) -> std::optional<NodeGroups> {
        std::vector<Node> nodes;
        for (const Node& node : all)
            if (node->GetUnitTestType() == type) nodes.push_back(node);
        // Returns no value rather than an empty list; RunAllMethodsEdit and SaveToJson both test
        // for that.
        if (nodes.empty()) return std::nullopt;
        std::stable_sort(nodes.begin(), nodes.end(), byGroup);
        NodeGroups groups;
        for (const Node& node : nodes) {
            auto found = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& group) { return group.first == node->GroupName(); });
            if (found == groups.end()) {
                groups.emplace_back(node->GroupName(), std::vector<Node>{});
                // emplace_back may move the storage and invalidate found, so it is taken afresh
                // from the new last group.
                found = groups.end() - 1;
            }
            found->second.push_back(node);
        }
        // The sort is stable, so equal priorities keep registration order: A, B and C with
        // priorities 5, 1 and 5 run as B, A, C.
        for (auto& group : groups)
            std::stable_sort(group.second.begin(), group.second.end(),
                             [](const Node& a, const Node& b) { return a->Priority() < b->Priority(); });
        return groups;
    };
    m_nodeInfoGroupEDIT = build(UnitTestType::EDIT_MODE);
    m_nodeInfoGroupPLAY = build(UnitTestType::PLAY_MODE);
}

engine::Routine BNUnitTestNodeManager::RunAllMethodsEdit() {
    if (!m_nodeInfoGroupEDIT) co_return;
    // Copied: the nodes are shared, so the tool still sees the results it records.
    const NodeGroups groups = *m_nodeInfoGroupEDIT;
    for (const auto& group : groups) {
        for (const std::shared_ptr<BNUnitTestNodeInfo>& node : group.second) {
            // A node without a function is not called but is still waited for. The flag is tested
            // before the first suspension, so a test already marked finished during its call costs
            // no frame.
            if (node->MethodInfo()) node->MethodInfo()(node->Callback());
            while (!node->OnFinishedCallback()) co_await engine::NextFrame{};
        }
    }
}

void BNUnitTestNodeManager::SaveToJson(const std::optional<NodeGroups>& dictionaryNodeInfo,
                                       const std::string& modeType, const std::string& baseFolder) {
    if (!dictionaryNodeInfo || dictionaryNodeInfo->empty()) return;
    JsonArray rows;
    for (const auto& group : *dictionaryNodeInfo) {
        for (const auto& node : group.second) {
            JsonObject row;
            row.Set("GroupName", node->GroupName());
            row.Set("TestName", node->TestName());
            row.Set("Priority", static_cast<int32_t>(node->Priority()));
            // Stays false until a pass is recorded, so a test that never ran looks the same in the
            // report as a failed one.
            row.Set("Result", node->OutputCallback());
            rows.push_back(std::move(row));
        }
    }
    if (rows.empty()) return;
    JsonObject list;
    list.Set("UnitTestInfo", std::move(rows));
    std::optional<std::string> text = JsonSerializer::JsonEncode(list, true);
    // Thrown before the report file is written, so an earlier report stays as it was.
    if (!text) throw engine::Error("the unit-test report could not be encoded");
    const std::string base = baseFolder.empty() ? engine::DataPaths::WorkingPath() : baseFolder;
    const std::string folder = base + "/" + REPORT_FOLDER + "/" + REPORT_SUBFOLDER;
    FileUtils::CreateWriteTextFile(folder, std::string(REPORT_PREFIX) + modeType + ".json", *text);
}

}  // namespace BNCore::UnitTest
