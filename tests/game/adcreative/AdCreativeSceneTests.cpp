// The shipped ad-creative scene, driven by scripted touches.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/platformmanagers/PlatformManagersTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/widgets/TouchArea.h"
#include "game/adcreative/AdCreativeTypes.h"
#include "game/adcreative/CPIAnimationPlayer.h"
#include "game/adcreative/CPICompletedEvent.h"
#include "game/adcreative/CPIScreens.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using Press = BNGameplay::TouchArea::PressType;

class AdCreativeSceneTest : public TestWorld {
protected:
    void SetUp() override {
        engine::RegisterAnimTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        BNGameplay::RegisterFrameworkTypes();
        BNGameplay::RegisterExtensionsTypes();
        RegisterAdCreativeTypes();
        BNCore::RegisterPlatformManagersTypes();
        // The scene and the shipped assets its props draw with.
        for (const char* path : {"Scenes/AdCreative.scene.json", "Resources/Car/CarBody.mesh.json",
                                 "Resources/Car/Wheel.mesh.json", "Resources/Car/CarPaint.material.json",
                                 "Resources/Car/Tyre.material.json", "Resources/Render/Shaders/Lit.shader"}) {
            std::ifstream shipped(std::string(RH_SHIPPED_ASSETS) + "/" + path);
            std::stringstream text;
            text << shipped.rdbuf();
            ASSERT_FALSE(text.str().empty()) << path;
            WriteAsset(path, text.str());
        }
        WriteAsset("Scenes/SceneRegistry.json", R"({"scenes": ["AdCreative"]})");
        ASSERT_TRUE(engine::SceneManager::LoadScene("AdCreative"));
        Step(1);
        m_player = Find("CreativeFlow")->GetComponent<CPIAnimationPlayer>();
        m_timeline = Find("Creative")->GetComponent<engine::TimelinePlayer>();
        m_video = Find("Creative")->GetComponent<engine::VideoPlayer>();
        m_animator = Find("Props")->GetComponent<engine::Animator>();
        ASSERT_TRUE(m_player && m_timeline && m_video && m_animator);
    }

    // The live object of that name, active or not; none when there is none.
    static engine::GameObject* Find(const char* name) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (engine::GameObject* found = FindUnder(root, name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindUnder(engine::GameObject* object, const std::string& name) {
        if (object->GetName() == name) return object;
        engine::Transform* transform = object->GetTransform();
        for (int i = 0; i < transform->GetChildCount(); ++i)
            if (engine::GameObject* found = FindUnder(transform->GetChild(i)->GetGameObject(), name))
                return found;
        return nullptr;
    }
    static void Touch(Press press) { BNGameplay::TouchArea::Input.Send(press); }

    CPIAnimationPlayer* m_player = nullptr;
    engine::TimelinePlayer* m_timeline = nullptr;
    engine::VideoPlayer* m_video = nullptr;
    engine::Animator* m_animator = nullptr;
};

TEST_F(AdCreativeSceneTest, ReleasesRunTheCreativeAndPressesRampItToAStandstill) {
    // Frozen when created: animators stopped, nothing playing, the game's clock at full speed.
    EXPECT_EQ(m_animator->GetSpeed(), 0.0f);
    EXPECT_FALSE(m_timeline->IsPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Find("LevelComplete")->IsActiveSelf());

    // The first release starts the timelines and leaves the time scale alone.
    Touch(Press::UP);
    EXPECT_TRUE(m_timeline->IsPlaying());
    EXPECT_TRUE(m_video->IsPlaying());
    Step(30, 0.02);  // 0.6 s: past the 0.3 s ramp
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(m_animator->GetSpeed(), 1.0f);

    // A press ramps the time scale and the animators to 0 over 0.3 s of unscaled time.
    Touch(Press::DOWN);
    Step(7, 0.02);
    const float midway = engine::Time::timeScale();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Step(20, 0.02);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(m_animator->GetSpeed(), 0.0f);
    EXPECT_TRUE(m_video->IsPaused());
    const double held = m_timeline->GetTime();
    Step(10, 0.02);
    EXPECT_EQ(m_timeline->GetTime(), held);  // time scale 0 holds the timeline

    // The release brings it back to 1.
    Touch(Press::UP);
    Step(20, 0.02);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(m_animator->GetSpeed(), 1.0f);
}

TEST_F(AdCreativeSceneTest, OverlappingRampsEndOnTheLastOneToFinish) {
    Touch(Press::UP);
    Step(20, 0.02);
    Touch(Press::DOWN);
    Step(5, 0.02);
    Touch(Press::UP);  // starts while the stop ramp still runs, and ends after it
    Step(30, 0.02);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(m_animator->GetSpeed(), 1.0f);
}

TEST_F(AdCreativeSceneTest, AfterTheSequenceEndsTouchesChangeNothingAndThePanelShows) {
    Touch(Press::UP);
    Step(400, 0.02);  // past the timeline's 6 s end, which raises the completion
    EXPECT_FALSE(m_player->IsTouchEnabled());
    EXPECT_TRUE(Find("LevelComplete")->IsActiveSelf());
    EXPECT_FALSE(Find("HoldHint")->IsActiveSelf());  // the hint hid itself
    Touch(Press::DOWN);
    Step(30, 0.02);
    EXPECT_EQ(m_animator->GetSpeed(), 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Continue reloads the creative: a fresh, frozen copy.
    Find("LevelComplete")->GetComponent<CPILevelCompleteScreen>()->PressedContinue();
    Step(2);
    ASSERT_TRUE(Find("CreativeFlow"));
    EXPECT_TRUE(Find("CreativeFlow")->GetComponent<CPIAnimationPlayer>()->IsTouchEnabled());
    EXPECT_FALSE(Find("LevelComplete")->IsActiveSelf());
}

}  // namespace
