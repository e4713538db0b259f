#pragma once
#include <functional>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenState.h"

namespace engine {

// Blends between a start and an end value at an eased progress (which may leave 0..1).
inline float BlendTweenValue(float a, float b, float e) {
    return a + (b - a) * e;
}
inline Vector3 BlendTweenValue(Vector3 a, Vector3 b, float e) {
    return Vector3::LerpUnclamped(a, b, e);
}
// Along the shorter arc.
inline Quaternion BlendTweenValue(Quaternion a, Quaternion b, float e) {
    return Quaternion::SlerpUnclamped(a, b, e);
}

// A tween of one value read and written through a getter and a setter: every move, scale and
// rotation, and the generic number tween. With a target transform, the tween ends silently once
// that transform is gone.
template <class T>
class ValueTween : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Transform* target, Getter getter, Setter setter, T end, float duration)
        : TweenState(duration),
          m_target(target),
          m_hasTarget(target != nullptr),
          m_get(std::move(getter)),
          m_set(std::move(setter)),
          m_end(end) {}

protected:
    bool TargetAlive() const override { return !m_hasTarget || static_cast<bool>(m_target); }
    void Begin() override { m_start = m_get(); }
    void Apply(float eased) override { m_set(BlendTweenValue(m_start, m_end, eased)); }
    void ApplyEnd() override { m_set(m_end); }

private:
    Ref<Transform> m_target;
    bool m_hasTarget;
    Getter m_get;
    Setter m_set;
    T m_start{};
    T m_end;
};

}  // namespace engine
