#pragma once
#include <memory>

#include "framework/splines/Spline.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Draws a spline with a line renderer when it starts (accuracy + 1 points evenly spread in t), and
// again every fixed step when set to update in real time.
class SplineDrawer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SplineDrawer>& t);

    engine::LineRenderer* LineRender() const { return m_lr.Get(); }
    void SetSpline(Spline* spline) { m_spline = spline; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Fill();

    bool m_updateInRealtime = false;
    engine::Ref<Spline> m_spline;
    engine::Ref<engine::GameObject> m_lineRenderTemplate;
    std::shared_ptr<engine::Material> m_lineMat;
    engine::AnimationCurve m_lineCurve;
    float m_accuracy = 100.0f;
    engine::Ref<engine::LineRenderer> m_lr;
};

}  // namespace BNGameplay
