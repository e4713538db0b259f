#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"

namespace engine {
class GameObject;
class Material;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Draws each position movement of its object, when it starts, as a line from its start to its end.
class PatternDrawer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<PatternDrawer>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_lineRenderTemplate;
    std::shared_ptr<engine::Material> m_lineMat;
    engine::AnimationCurve m_lineCurve;
};

}  // namespace BNGameplay
