#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"
#include "platform/ui/Text.h"

namespace BNGameCore {

// The loading screen's component: carries its label and nothing more; the settings wait is added
// next to it when the screen is made.
class BNLoadScreen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<BNLoadScreen>& t);

    engine::Text* GetLoadingText() const { return m_loadingText.Get(); }

private:
    engine::Ref<engine::Text> m_loadingText;
};

}  // namespace BNGameCore
