#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/spline/SplineMesh.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore {

// Sways a mesh bent along a spline: each frame the second key of its mix curve takes sin(time)
// and the mesh is asked to rebuild. Without a mesh (or with a curve of fewer than two keys) it
// does nothing.
class MixingAnimator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<MixingAnimator>& t);

    engine::Ref<engine::SplineMesh> m_splineMesh;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace BNCore
