#pragma once
#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// The project's hook for the backend client: the force-upgrade popup's template, the template of
// the forced A/B-test screen and the client A/B test list, all set in the scene. The backend
// client's own subclass (which also acts as the client's delegate) gives them their meaning; the
// core only carries them to it.
class ServerInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ServerInterface>& t) {
        t.Field("m_templateForceUpgradePopUp", &ServerInterface::m_templateForceUpgradePopUp)
            .Field("m_templateForceABSystem", &ServerInterface::m_templateForceABSystem)
            .Field("m_clientAB", &ServerInterface::m_clientAB);
    }

    virtual const engine::GameObject* GetForceUpgradePopUp() { return m_templateForceUpgradePopUp.Get(); }
    virtual const engine::GameObject* GetForceABSystemTemplate() { return m_templateForceABSystem.Get(); }
    // Registers the game's own backend record types; nothing here.
    virtual void RegisterServerObjects() {}
    // The client A/B test list (an asset whose type the backend client knows), or none.
    const std::shared_ptr<engine::Asset>& GetClientAB() const { return m_clientAB; }

protected:
    engine::Ref<engine::GameObject> m_templateForceUpgradePopUp;
    engine::Ref<engine::GameObject> m_templateForceABSystem;
    std::shared_ptr<engine::Asset> m_clientAB;
};

}  // namespace BNCore
