#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/spline/SplineContainer.h"

namespace engine {

template <class T>
class TypeInfo;

// What a mesh bent along a spline needs from code: the curve that mixes its shape along the path
// and a flag asking for the mesh to be rebuilt. Nothing here builds geometry; whoever draws the
// mesh reads the flag and clears it with ConsumeRebuild.
class SplineMesh : public Component {
public:
    static void Reflect(TypeInfo<SplineMesh>& t);

    AnimationCurve& GetMixCurve() { return m_mixCurve; }
    const AnimationCurve& GetMixCurve() const { return m_mixCurve; }
    void SetMixCurve(AnimationCurve curve);

    SplineContainer* GetContainer() const { return m_container.Get(); }
    void SetContainer(SplineContainer* container) { m_container = container; }

    // Asks for a rebuild; asking again before it happens changes nothing.
    void SetToUpdate() { m_toUpdate = true; }
    bool IsToUpdate() const { return m_toUpdate; }
    // True once per request: answers whether a rebuild was asked for and clears the flag.
    bool ConsumeRebuild();

private:
    Ref<SplineContainer> m_container;
    AnimationCurve m_mixCurve;
    bool m_toUpdate = false;
};

}  // namespace engine
