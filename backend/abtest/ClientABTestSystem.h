#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/abtest/ClientABTest.h"
#include "backend/json/JsonValue.h"
#include "core/facade/services/IClientABTestSystem.h"

namespace BNServer {

// Places the install in its client A/B test groups, once: when the backend player is created each
// test without a saved group gets one by weighted random choice; the group's `clientID` is saved
// under "AB_TEST_GROUP" with the test id as sub-key (save bucket "BUCKET_CLIENT_AB", through the
// facade's save values) and the group's letter ("A" for the first group, "B" for the second, ...)
// is what the backend hears. Main thread only.
class ClientABTestSystem : public BNCore::IClientABTestSystem {
public:
    static constexpr const char* AB_TEST_GROUP = "AB_TEST_GROUP";
    // Letters run "A" to "Z": a test with more groups takes no part in assignment.
    static constexpr size_t MAX_GROUPS = 26;

    // A random float in [min, max], both ends reachable.
    using RandomRange = std::function<float(float min, float max)>;

    ClientABTestSystem();

    // --- BNCore::IClientABTestSystem ---
    // Takes the interface's A/B asset when there is one (none without an interface).
    void Initialise(BNCore::ServerInterface* serverInterface) override;
    // None for an empty id; otherwise the saved group id ("" when none is saved).
    std::optional<std::string> GetGroupIDFromTestID(const std::string& testID) const override;

    void Initialise(std::shared_ptr<const ClientABTestScriptable> clientAB) {
        m_clientAB = std::move(clientAB);
    }
    // Assigns every test that has no saved group yet: test id -> letter of the chosen group, or none
    // when no test was assigned by this call.
    std::optional<JsonTable> AssignGroups();
    // The weighted choice: r = random in [0, total weight]; the first group whose running sum of
    // weights reaches r. Its letter goes to `letter`; none (letter untouched) when no group is
    // chosen (no groups, a total that is not a positive number, or too many groups for letters).
    std::optional<std::string> SelectGroupForTest(const ClientABTest& test, std::string& letter) const;

    // Replaces the engine's random range (tests).
    void SetRandomRange(RandomRange range) { m_random = std::move(range); }
    const std::shared_ptr<const ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

private:
    std::shared_ptr<const ClientABTestScriptable> m_clientAB;
    RandomRange m_random;
};

}  // namespace BNServer
