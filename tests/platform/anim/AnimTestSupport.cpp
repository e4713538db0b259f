/*
 * Supplies what the animation tests share: a ready-made controller text, probe components that
 * record what reaches them, and fixture helpers that build an animator or search the error log. A
 * test makes an animator on the shared controller, advances it, and then reads the probes or the
 * animator's state.
 */
#include "tests/platform/anim/AnimTestSupport.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorControllerReader.h"
#include "platform/anim/Animators.h"
#include "platform/engine/TypeInfo.h"

namespace animtest {

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to this file. "Idle" states its length, while the other clips
// end at their last key, for example 0.5 s for "Pop".
const char* const TEST_CONTROLLER = R"({
  "parameters": [{"name": "Open", "type": "bool"}, {"name": "Count", "type": "int", "default": 3},
                 {"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
    {"name": "Idle", "clip": {"length": 2, "loop": true,
        "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 0}]}]}},
    {"name": "Move", "clip": {"loop": true,
        "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]}},
    {"name": "Hold", "clip": {
        "curves": [{"property": "localPosition.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]}]}},
    {"name": "Pop", "next": "Idle", "clip": {
        "curves": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]}},
    {"name": "Empty"}
  ]}]
})";

// Clip events find their target by these strings, so they must match the "function" values in the
// test clips.
void EventProbe::Reflect(engine::TypeInfo<EventProbe>& t) {
    t.Method("Hit", &EventProbe::Hit).Method("Say", &EventProbe::Say).Method("Weigh", &EventProbe::Weigh);
}

// Registration follows the enabled state, so a disabled probe gets no calls and adds no rows to
// seen.
void PostProbe::OnEnable() {
    GetWorld()->Service<engine::Animators>().AddPostAnimation(this);
}

void PostProbe::OnDisable() {
    GetWorld()->Service<engine::Animators>().RemovePostAnimation(this);
}

void PostProbe::OnPostAnimation() {
    std::vector<float> xs;
    // Values are copied at the moment of the call, so later movement does not alter them. The
    // watched objects must still exist.
    for (engine::GameObject* object : watched) xs.push_back(object->GetTransform()->GetLocalPosition().x);
    seen.push_back(xs);
}

std::shared_ptr<engine::AnimatorController> AnimTest::Controller(const std::string& json) {
    // Malformed text throws from parse, before the reader sees it.
    return engine::AnimatorControllerReader::Read(nlohmann::json::parse(json));
}

engine::Animator* AnimTest::MakeAnimator(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(Controller(TEST_CONTROLLER));
    return animator;
}

// Returns the first line holding both fragments, in either order.
std::string AnimTest::ErrorWith(const std::string& a, const std::string& b) const {
    for (const std::string& line : Logged(engine::LogLevel::Error)) {
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return line;
    }
    return "";
}

}  // namespace animtest
