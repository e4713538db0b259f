/*
 * Exposes the UI hook's canvas and popup templates by name, and handles a change of canvas.
 */
#include "core/boot/CoreUIInterface.h"

#include "core/events/CoreEvents.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void CoreUIInterface::Reflect(engine::TypeInfo<CoreUIInterface>& t) {
    t.Field("m_canvas", &CoreUIInterface::m_canvas)
        .Field("m_infoPopUp", &CoreUIInterface::m_infoPopUp)
        .Field("m_forceConnectionPopUp", &CoreUIInterface::m_forceConnectionPopUp)
        .Field("m_idfaPopUp", &CoreUIInterface::m_idfaPopUp)
        .Field("m_brenloIdfaPopUp", &CoreUIInterface::m_brenloIdfaPopUp);
}

// The canvas is stored before the event goes out, so a listener that calls GetCanvas sees the new
// one. The event is sent even for null or an unchanged canvas.
void CoreUIInterface::SetCanvas(engine::Canvas* canvas) {
    m_canvas = canvas;
    CoreEvents::SendOnCanvasChangedEvent();
}

void CoreUIInterface::SetCanvasToDontDestroy() {
    engine::Canvas* canvas = m_canvas.Get();
    engine::Transform* parent = canvas ? canvas->GetTransform()->GetParent() : nullptr;
    if (parent) engine::Object::DontDestroyOnLoad(parent->GetGameObject());
}

}  // namespace BNCore
