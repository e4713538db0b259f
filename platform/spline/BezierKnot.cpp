/*
 * Lists the knot's three vectors under their authored names; the handles are stored as offsets,
 * not absolute points.
 */
#include "platform/spline/BezierKnot.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void BezierKnot::Reflect(TypeInfo<BezierKnot>& t) {
    t.Field("position", &BezierKnot::position)
        .Field("tangentIn", &BezierKnot::tangentIn)
        .Field("tangentOut", &BezierKnot::tangentOut);
}

}  // namespace engine
