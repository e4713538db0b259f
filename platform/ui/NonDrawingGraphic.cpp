/*
 * Reflects the type through its Graphic base, adding no fields.
 */
#include "platform/ui/NonDrawingGraphic.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void NonDrawingGraphic::Reflect(TypeInfo<NonDrawingGraphic>& t) {
    t.Inherit<Graphic>();
}

}  // namespace engine
