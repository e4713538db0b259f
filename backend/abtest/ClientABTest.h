#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/TypeOf.h"

namespace BNServer {

// One group of a client A/B test: its id in the game and its share of the installs.
struct ClientABTestGroup {
    static void Reflect(engine::TypeInfo<ClientABTestGroup>& t);

    std::string clientID;
    float weight = 0.0f;
};

// One client A/B test. `vantorID` is the test's id: the save sub-key of the chosen group and the
// key under which the backend hears the group's letter.
struct ClientABTest {
    static void Reflect(engine::TypeInfo<ClientABTest>& t);

    bool assignPlayers = true;  // false: the test takes no part in assignment
    std::string vantorID;
    std::vector<ClientABTestGroup> groups;
};

// The authored list of client A/B tests, reached through the scene's server interface. Authored as
// {"type": "ClientABTestScriptable", "fields": {"clientABTests": [{"vantorID": "t", "groups":
// [{"clientID": "control", "weight": 1}, ...]}]}}.
class ClientABTestScriptable : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<ClientABTestScriptable>& t);

    std::vector<ClientABTest> clientABTests;
};

}  // namespace BNServer
