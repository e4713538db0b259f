#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// Runtime permissions of the app. The desktop holds every permission: there is nobody to ask and
// nothing to protect behind them. A test can take one away to see the game ask for it; a request
// is recorded and grants the permission, as a player who agrees would.
class Permissions : public WorldService {
public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    explicit Permissions(World&) {}
    static Permissions& Get();

    // Throws engine::Error for an empty name.
    bool HasUserAuthorizedPermission(std::string_view permission) const;
    void RequestUserPermission(std::string_view permission);

    void SetHeld(std::string_view permission, bool held);
    // Every request, in order.
    const std::vector<std::string>& Requests() const { return m_requests; }

private:
    std::set<std::string, std::less<>> m_withheld;
    std::vector<std::string> m_requests;
};

}  // namespace engine
