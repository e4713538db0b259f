#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// The project's hook for the input controller: its settings live here (scene data). A scene without
// one gets no input controller.
class CoreInputInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CoreInputInterface>& t);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    // Popup templates whose types block input while one of them is shown.
    const std::vector<engine::Ref<engine::GameObject>>& GetPopUpsToStopInput() const {
        return m_popUpsToStopInput;
    }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<engine::Ref<engine::GameObject>> m_popUpsToStopInput;
};

}  // namespace BNCore
