/*
 * Places an install in one group per A/B test and remembers the choice. Initialise takes the
 * authored list from the server interface; AssignGroups goes through it and lets
 * SelectGroupForTest draw a group for each test not yet decided. The group id is saved while the
 * letter is returned. Saves go through the facade's core, which is checked for null at each use.
 */
#include "backend/abtest/ClientABTestSystem.h"

#include <cmath>

#include "core/boot/ServerInterface.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/Log.h"
#include "platform/math/Random.h"

namespace BNServer {
namespace {

BNCore::CoreAccess* Core() {
    return BNCore::Umbrella::Instance().Core();
}

std::string SavedGroup(const std::string& testID) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetString(ClientABTestSystem::AB_TEST_GROUP, "", testID) : std::string();
}

}  // namespace

ClientABTestSystem::ClientABTestSystem()
    : m_random([](float min, float max) { return engine::Random::Range(min, max); }) {}

void ClientABTestSystem::Initialise(BNCore::ServerInterface* serverInterface) {
    if (!serverInterface) return;
    const std::shared_ptr<engine::Asset>& asset = serverInterface->GetClientAB();
    // An asset of another type leaves m_clientAB null, which makes AssignGroups return none.
    m_clientAB = std::dynamic_pointer_cast<const ClientABTestScriptable>(asset);
    if (asset && !m_clientAB)
        engine::Log::Warning(
            "client A/B tests: the server interface's m_clientAB is not a ClientABTestScriptable");
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testID) const {
    if (testID.empty()) return std::nullopt;
    return SavedGroup(testID);
}

std::optional<JsonTable> ClientABTestSystem::AssignGroups() {
    if (!m_clientAB) return std::nullopt;
    JsonTable assigned;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        // A saved group is what marks a test as decided, so a later change to the weights does not
        // move the install.
        if (test.vantorID.empty() || !SavedGroup(test.vantorID).empty() || !test.assignPlayers) continue;
        std::string letter;
        const std::optional<std::string> group = SelectGroupForTest(test, letter);
        if (!group) {
            // Nothing valid to choose from: neither saved nor sent, so a fixed list can assign it later.
            engine::Log::Warning("client A/B test '" + test.vantorID + "' has no group to choose; left out");
            continue;
        }
        assigned.Set(test.vantorID, JsonValue(letter));
        if (BNCore::CoreAccess* core = Core()) core->SetString(AB_TEST_GROUP, *group, test.vantorID);
    }
    if (assigned.Empty()) return std::nullopt;
    return assigned;
}

std::optional<std::string> ClientABTestSystem::SelectGroupForTest(const ClientABTest& test,
                                                                  std::string& letter) const {
    if (test.groups.empty() || test.groups.size() > MAX_GROUPS) return std::nullopt;
    float total = 0.0f;
    for (const ClientABTestGroup& group : test.groups) total += group.weight;
    // Stops NaN, infinite, zero and negative totals before they reach the random range.
    if (!std::isfinite(total) || total <= 0.0f) return std::nullopt;
    // With weights 1 and 3 the total is 4; a draw of 2.5 is above the first running sum, 1, and
    // stops at the second, 4, giving letter B.
    const float r = m_random(0.0f, total);
    float running = 0.0f;
    char current = 'A';
    for (const ClientABTestGroup& group : test.groups) {
        running += group.weight;
        if (running >= r) {
            letter = std::string(1, current);
            return group.clientID;
        }
        ++current;
    }
    return std::nullopt;
}

}  // namespace BNServer
