#pragma once
#include "framework/widgets/IOffsetControllable.h"
#include "framework/widgets/PointerControl.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Reports the pointer's offset since the press; a press already down when it starts counts.
class OffsetControl : public PointerControl<IOffsetControllable> {
public:
    static void Reflect(engine::TypeInfo<OffsetControl>& t);

protected:
    bool FollowsPointer() const override { return false; }
    void Start() override;
};

}  // namespace BNGameplay
