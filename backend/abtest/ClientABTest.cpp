/*
 * Maps the A/B test types to the field names used in authored assets, nested from list to test to
 * group; a quoted name must stay in step with the assets that use it.
 */
#include "backend/abtest/ClientABTest.h"

#include "platform/engine/TypeInfo.h"

namespace BNServer {

void ClientABTestGroup::Reflect(engine::TypeInfo<ClientABTestGroup>& t) {
    t.Field("clientID", &ClientABTestGroup::clientID).Field("weight", &ClientABTestGroup::weight);
}

void ClientABTest::Reflect(engine::TypeInfo<ClientABTest>& t) {
    t.Field("assignPlayers", &ClientABTest::assignPlayers)
        .Field("vantorID", &ClientABTest::vantorID)
        .Field("groups", &ClientABTest::groups);
}

void ClientABTestScriptable::Reflect(engine::TypeInfo<ClientABTestScriptable>& t) {
    t.Field("clientABTests", &ClientABTestScriptable::clientABTests);
}

}  // namespace BNServer
