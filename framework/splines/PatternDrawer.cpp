/*
 * On start, asks the line factory for a separate line per position movement on the same object and
 * gives it two points, the movement's ends.
 */
#include "framework/splines/PatternDrawer.h"

#include "framework/splines/LineFactory.h"
#include "framework/splines/PatternMovement.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace BNGameplay {

void PatternDrawer::Reflect(engine::TypeInfo<PatternDrawer>& t) {
    t.Field("m_lineRenderTemplate", &PatternDrawer::m_lineRenderTemplate)
        .Field("m_lineMat", &PatternDrawer::m_lineMat)
        .Field("m_lineCurve", &PatternDrawer::m_lineCurve);
}

void PatternDrawer::Start() {
    for (PatternMovement* movement : GetComponents<PatternMovement>()) {
        // The other types keep angles or scales in the same two values, or do not use them, so
        // there is no path to draw.
        if (movement->GetPatternType() != PatternMovement::TYPE::POSITION) continue;
        engine::LineRenderer* line =
            LineFactory::Create(GetTransform(), m_lineRenderTemplate.Get(), m_lineMat, m_lineCurve);
        // Null when the template's copy has no line renderer; that movement is then left undrawn.
        if (line) line->SetPositions({movement->Initial(), movement->End()});
    }
}

}  // namespace BNGameplay
