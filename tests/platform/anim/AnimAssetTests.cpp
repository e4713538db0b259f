/*
 * Writes animation clips, controllers and prefabs as JSON files and loads them through the
 * resource system. One test follows good files all the way to a moving object: the prefab names
 * the controller, the controller names the clip, and stepping the world plays it. The other feeds
 * in broken files and expects no asset back and an error line that names both the file and the
 * faulty place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/platform/anim/AnimTestSupport.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Resources;

namespace animtest {
namespace {

// Checks the loaded objects first, then plays the prefab and compares pose and events with the
// numbers in the files.
TEST_F(AnimTest, ClipAndControllerLoadFromFilesAndDriveAnAuthoredAnimator) {
    // Over 2 s y rises from 0 to 8, while the stepped rotation jumps from 0 to 90 at 1 s, the
    // moment of the event.
    WriteAsset("Resources/Anim/Rise.anim.json", R"({"length": 2, "loop": true,
        "curves": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                          {"time": 2, "value": [0, 8, 0]}]},
                   {"property": "localEulerAngles.z", "stepped": true,
                    "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}],
        "events": [{"time": 1, "function": "Say", "string": "top"}]})");
    // "Rise" is the default although it is second in the list, and it leaves out "loop", so that
    // value has to come from the clip.
    WriteAsset("Resources/Anim/Hero.controller.json", R"({
        "parameters": [{"name": "Speed", "type": "float", "default": 1.5}],
        "layers": [{"name": "Base", "default": "Rise", "states": [
            {"name": "Still"}, {"name": "Rise", "clip": "Anim/Rise", "speed": 2}]}]})");
    WriteAsset("Resources/Prefabs/Hero.prefab.json", R"({"id": 1, "name": "Hero", "components": [
        {"type": "EventProbe"},
        {"type": "Animator", "fields": {"m_controller": {"asset": "Anim/Hero"}, "m_updateMode": "UnscaledTime"}}]})");
    // Registered before the prefab is instantiated, so that its "EventProbe" entry can become a
    // component.
    engine::TypeRegistry::Register<EventProbe>();

    const auto clip = Resources::Load<AnimationClip>("Anim/Rise");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->GetLength(), 2.0f);
    EXPECT_TRUE(clip->IsLooping());
    const auto controller = Resources::Load<AnimatorController>("Anim/Hero");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetLayers()[0].states[1].clip, clip);  // shared through the cache
    EXPECT_TRUE(controller->GetLayers()[0].states[1].loop);      // from the clip

    GameObject* hero = engine::Instantiate(Resources::Load<GameObject>("Prefabs/Hero"));
    ASSERT_NE(hero, nullptr);
    auto* animator = hero->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    engine::Time::SetTimeScale(0.0f);  // unscaled animators move on regardless
    Step(1, 0.25);                     // state speed 2: 0.5 s of the clip
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rise"));
    // 0.5 s of a 2 s clip is 0.25, and a quarter of the way from 0 to 8 puts y at 2.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    EXPECT_NEAR(hero->GetTransform()->GetLocalPosition().y, 2.0f, 1e-5f);
    // Brings the clip to exactly 1 s: a stepped key and an event both take effect when their time
    // is reached, not just when it is passed.
    Step(1, 0.25);
    EXPECT_NEAR(hero->GetTransform()->GetLocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(hero->GetComponent<EventProbe>()->said, std::vector<std::string>{"top"});
}

// Each row is one fault in a small file, so the expected text can point at a single cause.
TEST_F(AnimTest, MalformedClipOrControllerFailsNamingTheFile) {
    // A valid clip for the "Anim/NoNext" row, which must fail on its next state and not on its
    // clip.
    WriteAsset("Resources/Anim/Good.anim.json", R"({"curves": []})");
    // The path has no extension, as Load expects; the extension is added for the file on disk and
    // for the name sought in the log.
    struct Case {
        const char* path;
        const char* extension;
        const char* text;
        const char* expect;
    };
    // The misspelt property in the second row is deliberate: the reader must quote it back. The
    // last rows cover rules between states: a looping state may have no next, a next must exist,
    // and names must differ within a layer.
    const Case cases[] = {
        {"Anim/Broken", ".anim.json", R"({"curves": [)", "not valid JSON"},
        {"Anim/Typo", ".anim.json",
         R"({"curves": [{"property": "localPositon", "keys": [{"time": 0, "value": 1}]}]})",
         "curves[0].property: unknown property 'localPositon'"},
        {"Anim/Short", ".anim.json",
         R"({"curves": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 2]}]}]})",
         "curves[0].keys[0].value: expected a list of 3"},
        {"Anim/Late", ".anim.json", R"({"events": [{"time": -1, "function": "Hit"}]})", "events[0].time"},
        {"Anim/NoClip", ".controller.json",
         R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Anim/Missing"}]}]})",
         "layers[0].states[0].clip: no animation clip loads from 'Anim/Missing'"},
        {"Anim/LoopNext", ".controller.json",
         R"({"layers": [{"name": "Base", "states": [{"name": "A", "loop": true, "next": "B"}, {"name": "B"}]}]})",
         "takes no next state"},
        {"Anim/NoNext", ".controller.json",
         R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Anim/Good", "next": "Gone"}]}]})",
         "no state 'Gone'"},
        {"Anim/Twice", ".controller.json",
         R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice"},
        {"Anim/NoLayers", ".controller.json", R"({"layers": []})", "at least one layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteAsset(std::string("Resources/") + c.path + c.extension, c.text);
        // Loading as the base Asset type lets one table hold clips and controllers alike.
        EXPECT_EQ(Resources::Load<engine::Asset>(c.path), nullptr);
        // Both fragments must stand in the same error line, so a message left by an earlier row
        // cannot satisfy this one.
        EXPECT_NE(ErrorWith(std::string(c.path) + c.extension, c.expect), "");
    }
    // The failures around it do no harm to a good file, and an empty curve list is valid.
    EXPECT_NE(Resources::Load<AnimationClip>("Anim/Good"), nullptr);
}

}  // namespace
}  // namespace animtest
