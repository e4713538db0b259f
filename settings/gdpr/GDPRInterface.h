#pragma once
#include <memory>

#include "core/boot/GDPRInterface.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGDPR {

class GDPRData;

// The scene's consent hook with what consent needs from the project: the consent text and the
// popup template. Authored in the boot scene as "GDPRConsentInterface" and referenced by the boot's
// m_gdprInterface.
class GDPRInterface : public BNCore::GDPRInterface {
public:
    // What the consent manager asks of its delegate.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<GDPRData> GetGDPRData() const = 0;
        virtual const engine::GameObject* GetGDPRPopUpTemplate() const = 0;
    };

    static void Reflect(engine::TypeInfo<GDPRInterface>& t);

    std::shared_ptr<GDPRData> GetGDPRData() const { return m_gdprData; }
    const engine::GameObject* GetGDPRPopUpTemplate() const { return m_templateGDPR.Get(); }

    std::shared_ptr<GDPRData> m_gdprData;
    engine::Ref<engine::GameObject> m_templateGDPR;
};

}  // namespace BNGDPR
