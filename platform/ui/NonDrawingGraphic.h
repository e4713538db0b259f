#pragma once
#include "platform/ui/Graphic.h"

namespace engine {

// A raycast target that draws nothing: an invisible touch area.
class NonDrawingGraphic : public Graphic {
public:
    static void Reflect(TypeInfo<NonDrawingGraphic>& t);
};

}  // namespace engine
