#pragma once
#include "core/ui/PopUpBase.h"

namespace BNServer {

// Tells the player this version is too old for the backend and offers the store page. The queue
// shows the template its server interface gives; PREFAB_NAME is the shipped template's path.
class PopupForceUpgrade : public BNCore::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/ForceUpgradePopup";

    static void Reflect(engine::TypeInfo<PopupForceUpgrade>& t);

    // Bound to the popup's button: opens the remote settings' store link in the browser when
    // settings with links exist. The link comes from a downloaded document, so only an http or
    // https address is opened (through the engine's opener, never a shell).
    void OnUpgradePressed();
};

}  // namespace BNServer
