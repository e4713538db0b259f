#pragma once
#include <vector>

namespace BNGameplay {

// A results scene's view of a finished round; nothing in this program implements it.
template <class T>
class ITournamentResultsArea {
public:
    virtual ~ITournamentResultsArea() = default;
    virtual void HandleNonPlayerObjects(const std::vector<T>& objects) = 0;
    virtual void HandlePlayerObject(const T& player) = 0;
};

}  // namespace BNGameplay
