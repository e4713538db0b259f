/*
 * Handles the press on the upgrade button by asking a hook for the store link and opening it if it
 * is a web address.
 */
#include "backend/events/PopupForceUpgrade.h"

#include <optional>
#include <string>

#include "backend/player/BackendHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/UrlScheme.h"

namespace BNServer {

void PopupForceUpgrade::Reflect(engine::TypeInfo<PopupForceUpgrade>& t) {
    // The handler is registered under this string, so it has to stay in step with the name the
    // popup's button is bound to.
    t.Inherit<BNCore::PopUpBase>().Method("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnUpgradePressed() {
    const auto& source = BackendHooks::Current().storeLink;
    // An unset hook and a hook that has no link both end as nullopt, and the press then does
    // nothing.
    const std::optional<std::string> link = source ? source() : std::nullopt;
    if (!link || link->empty()) return;
    if (!engine::IsWebUrl(*link)) {
        engine::Log::Warning("force upgrade: the store link is not an http(s) address; not opened");
        return;
    }
    engine::UrlOpener::OpenUrl(*link);
}

}  // namespace BNServer
