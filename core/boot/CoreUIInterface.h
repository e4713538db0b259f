#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"
#include "platform/ui/Canvas.h"

namespace BNCore {

// The project's hook for the core UI: the root canvas (and the popup templates the UI shows).
class CoreUIInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CoreUIInterface>& t);

    // The root canvas; none when the scene sets none.
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }

protected:
    engine::Ref<engine::Canvas> m_canvas;
};

}  // namespace BNCore
