#pragma once
#include <optional>
#include <string>
#include <vector>

namespace BNGameplay {

// A level record of the backend as the level order sees it: the backend client's own record class
// is copied into this one, so the framework never depends on the backend client.
class Level {
public:
    std::string objectID;
    std::string category;
    std::string levelType;
    std::string clientID;
    // Absent when the record names no stages.
    std::optional<std::vector<std::string>> stageIDs;
};

}  // namespace BNGameplay
