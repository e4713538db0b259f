/*
 * Rewrites one key of a spline mesh's mix curve each frame, so its value swings between -1 and 1.
 * Awake settles which mesh Update works on.
 */
#include "core/platformmanagers/MixingAnimator.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void MixingAnimator::Reflect(engine::TypeInfo<MixingAnimator>& t) {
    t.Field("m_splineMesh", &MixingAnimator::m_splineMesh);
}

void MixingAnimator::Awake() {
    // A mesh set in the authored data wins; the one on this object is the fallback.
    if (!m_splineMesh.Get()) m_splineMesh = GetGameObject()->GetComponent<engine::SplineMesh>();
}

void MixingAnimator::Update() {
    engine::SplineMesh* mesh = m_splineMesh.Get();
    if (!mesh || mesh->GetMixCurve().Length() < 2) return;
    // The edit is made on a copy, so it takes effect only through SetKeys; the rebuild is
    // requested after that.
    std::vector<engine::Keyframe> keys = mesh->GetMixCurve().Keys();
    keys[1].value = std::sin(engine::Time::time());
    mesh->GetMixCurve().SetKeys(std::move(keys));
    mesh->SetToUpdate();
}

}  // namespace BNCore
