#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"
#include "platform/ui/Canvas.h"

namespace BNCore {

// The project's hook for the core UI: the root canvas and the popup templates the UI shows.
class CoreUIInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CoreUIInterface>& t);

    // The root canvas; none when the scene sets none.
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    // Stores the canvas and announces the change (CoreEvents::OnCanvasChanged).
    void SetCanvas(engine::Canvas* canvas);
    // Keeps the object holding the canvas's parent across scene loads (nothing without one).
    void SetCanvasToDontDestroy();

    engine::GameObject* GetInfoPopUp() const { return m_infoPopUp.Get(); }
    engine::GameObject* GetForceConnectionPopUp() const { return m_forceConnectionPopUp.Get(); }
    engine::GameObject* GetIDFAPopUp() const { return m_idfaPopUp.Get(); }
    engine::GameObject* GetBrenloIDFAPopUp() const { return m_brenloIdfaPopUp.Get(); }

protected:
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GameObject> m_infoPopUp;
    engine::Ref<engine::GameObject> m_forceConnectionPopUp;
    engine::Ref<engine::GameObject> m_idfaPopUp;
    engine::Ref<engine::GameObject> m_brenloIdfaPopUp;
};

}  // namespace BNCore
