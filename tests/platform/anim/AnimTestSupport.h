#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimatableColor.h"
#include "platform/anim/IPostAnimation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace animtest {

// Records the animation events it receives.
class EventProbe : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<EventProbe>& t);
    void Hit(int amount) { hits.push_back(amount); }
    void Say(const std::string& text) { said.push_back(text); }
    void Weigh(float weight) { weights.push_back(weight); }

    std::vector<int> hits;
    std::vector<std::string> said;
    std::vector<float> weights;
};

// A colour holder as a UI image would be.
class ColorProbe : public engine::Behaviour, public engine::IAnimatableColor {
public:
    engine::Color GetColor() const override { return m_color; }
    void SetColor(engine::Color color) override { m_color = color; }
    engine::Color m_color = engine::Color::white;
};

// Notes where two animated objects stand when the post-animation step reaches it.
class PostProbe : public engine::Behaviour, public engine::IPostAnimation {
public:
    void OnPostAnimation() override;
    std::vector<engine::GameObject*> watched;
    std::vector<std::vector<float>> seen;  // x of each watched object, per call

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class AnimTest : public TestWorld {
protected:
    AnimTest() { engine::RegisterAnimTypes(); }

    // A controller from its authored text (clips written in place).
    static std::shared_ptr<engine::AnimatorController> Controller(const std::string& json);
    // An object with an animator running the test controller below.
    engine::Animator* MakeAnimator(const std::string& name = "Hero");
    // The error line that names both fragments, or "" when none does.
    std::string ErrorWith(const std::string& a, const std::string& b) const;
};

// States of the test controller (layer "Base Layer", default "Idle"):
//   Idle  loop, 2 s, x held at 0      Move  loop, 1 s, x 0 -> 10
//   Hold  1 s, y 0 -> 4, stays        Pop   0.5 s, scale 1 -> 2, then Idle
//   Empty no clip
extern const char* const TEST_CONTROLLER;

}  // namespace animtest
