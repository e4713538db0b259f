#pragma once
#include <optional>

#include "framework/remotelevels/IRemoteLevelBackend.h"

namespace BNGameplay {

// The remote level source's backend over the backend client and the remote settings. It links
// rh_backend and rh_settings, so it is built by a module that has both (not by rh_framework).
class RemoteLevelServerBackend : public IRemoteLevelBackend {
public:
    std::optional<int> RepeatLastXLevels() const override;
    void RequestLevels(const RemoteLevelQuery& query, Answered answered) override;

    // Puts one into the current world's slot, for every LevelDataMirel made after.
    static void Install();
};

}  // namespace BNGameplay
