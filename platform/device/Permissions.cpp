/*
 * Answers permission queries from a set of withheld names, so a name never seen counts as held. A
 * request is logged and then goes through SetHeld, which edits that set.
 */
#include "platform/device/Permissions.h"

#include "platform/engine/Error.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
void CheckName(std::string_view permission) {
    if (permission.empty()) throw Error("a permission needs a name");
}
}  // namespace

Permissions& Permissions::Get() {
    return World::Require().Service<Permissions>();
}

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) const {
    CheckName(permission);
    return m_withheld.find(permission) == m_withheld.end();
}

void Permissions::RequestUserPermission(std::string_view permission) {
    CheckName(permission);
    // Logged even when the permission is already held, so repeated requests appear repeatedly.
    m_requests.emplace_back(permission);
    SetHeld(permission, true);
}

void Permissions::SetHeld(std::string_view permission, bool held) {
    CheckName(permission);
    if (held) {
        // Found first and erased by iterator: the transparent comparator lets find take a
        // string_view, while erasing by key would need a std::string before C++23.
        if (auto found = m_withheld.find(permission); found != m_withheld.end()) m_withheld.erase(found);
    } else {
        // Withholding a name twice leaves one entry, so a single grant restores it.
        m_withheld.emplace(permission);
    }
}

}  // namespace engine
