#pragma once
#include "framework/widgets/IDragControllable.h"
#include "framework/widgets/PointerControl.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Reports the pointer's movement since the previous frame (the press point follows each report).
class DragControl : public PointerControl<IDragControllable> {
public:
    static void Reflect(engine::TypeInfo<DragControl>& t);

protected:
    bool FollowsPointer() const override { return true; }
};

}  // namespace BNGameplay
