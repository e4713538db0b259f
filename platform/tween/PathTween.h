#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/PathSpace.h"
#include "platform/tween/TweenState.h"

namespace engine {

// Moves a transform along a Catmull-Rom path at constant speed by eased progress. The path starts
// where the target stands when the tween starts and goes through every given point (a first
// point equal to that position is not repeated); the end is the last point, exactly.
class PathTween : public TweenState {
public:
    PathTween(Transform* target, std::vector<Vector3> points, float duration, PathSpace space);

protected:
    bool TargetAlive() const override { return static_cast<bool>(m_target); }
    void Begin() override;
    void Apply(float eased) override;
    void ApplyEnd() override;

private:
    Vector3 Read() const;
    void Write(Vector3 position) const;

    Ref<Transform> m_target;
    std::vector<Vector3> m_points;
    PathSpace m_space;
    std::optional<CatmullRomPath> m_path;
};

}  // namespace engine
