/*
 * Samples a spline into a list of positions and hands them to a line renderer. Start creates the
 * renderer through LineFactory and fills it once; FixedUpdate repeats the fill while the real-time
 * flag is set, so later changes to the spline show up.
 */
#include "framework/splines/SplineDrawer.h"

#include <vector>

#include "framework/splines/LineFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace BNGameplay {

void SplineDrawer::Reflect(engine::TypeInfo<SplineDrawer>& t) {
    t.Field("m_updateInRealtime", &SplineDrawer::m_updateInRealtime)
        .Field("m_spline", &SplineDrawer::m_spline)
        .Field("m_lineRenderTemplate", &SplineDrawer::m_lineRenderTemplate)
        .Field("m_lineMat", &SplineDrawer::m_lineMat)
        .Field("m_lineCurve", &SplineDrawer::m_lineCurve)
        .Field("m_accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::Start() {
    if (!m_spline) {
        engine::Log::Error("Spline is null");
        return;
    }
    m_lr = LineFactory::Create(GetTransform(), m_lineRenderTemplate.Get(), m_lineMat, m_lineCurve);
    Fill();
}

void SplineDrawer::FixedUpdate() {
    if (m_updateInRealtime) Fill();
}

void SplineDrawer::Fill() {
    engine::LineRenderer* line = m_lr.Get();
    const Spline* spline = m_spline.Get();
    // The renderer reference is set only in Start, after its spline check, so a fill without
    // either one does nothing.
    if (!line || !spline) return;
    // Fewer than one step would divide by zero; one step draws the two ends.
    const int steps = m_accuracy >= 1.0f ? static_cast<int>(m_accuracy) : 1;
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    // The bound is inclusive: an accuracy of 4.7 gives 4 steps and five points, at t = 0, 0.25,
    // 0.5, 0.75 and 1.
    for (int k = 0; k <= steps; ++k)
        points.push_back(spline->GetPoint(static_cast<float>(k) / static_cast<float>(steps)));
    line->SetUseWorldSpace(true);
    line->SetPositions(std::move(points));
}

}  // namespace BNGameplay
