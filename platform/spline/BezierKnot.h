#pragma once
#include "platform/math/Vector3.h"

namespace engine {

template <class T>
class TypeInfo;

// One control point of a spline: its position and the handles on either side of it, given as
// offsets from the position (the incoming handle shapes the curve that arrives at the knot, the
// outgoing one the curve that leaves it). Zero handles give straight pieces.
struct BezierKnot {
    Vector3 position;
    Vector3 tangentIn;
    Vector3 tangentOut;

    constexpr BezierKnot() = default;
    constexpr BezierKnot(Vector3 at, Vector3 in = Vector3::zero, Vector3 out = Vector3::zero)
        : position(at), tangentIn(in), tangentOut(out) {}

    // Authored as {"position": [x, y, z], "tangentIn": [...], "tangentOut": [...]}.
    static void Reflect(TypeInfo<BezierKnot>& t);
};

}  // namespace engine
