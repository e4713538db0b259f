// The camera helpers and the small framework components.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/facade/services/IAudioManager.h"
#include "framework/cameras/CameraAutoFit.h"
#include "framework/cameras/CameraUtils.h"
#include "framework/cameras/CamerasTypes.h"
#include "framework/extensions/Deprecated.h"
#include "framework/extensions/ExecuteOnTrigger.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/extensions/SimplePaletteManager.h"
#include "framework/extensions/SmallWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

// A bound target for the 3D relay.
class Trigger3DReceiver : public engine::Behaviour {
public:
    // FindMethod in the relay test looks the method up by this name, so the two strings have to
    // match.
    static void Reflect(engine::TypeInfo<Trigger3DReceiver>& t) {
        t.Method("Entered", &Trigger3DReceiver::Entered);
    }
    // Names are kept in order of arrival, so a repeated call would show up as an extra entry.
    void Entered(engine::Collider* other) { m_heard.push_back(other->GetGameObject()->GetName()); }
    std::vector<std::string> m_heard;
};

namespace {

// Music and sound switches only.
class SwitchAudio : public BNCore::IAudioManager {
public:
    // Calls that deal with clips and channels do nothing or answer null. Only the two flags hold
    // state, so this fake suits code that asks for no more than the switches.
    void Initialise(BNCore::AudioInterface*) override {}
    BNAudio::AudioSoundList* GetAudioSoundList() const override { return nullptr; }
    void Play(const BNAudio::AudioClipReference*, int, uint64_t, bool, bool, std::function<void()>,
              float) override {}
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, int, float, float) override {}
    void SetChannelVolumeInTime(int, float, float) override {}
    void Stop(int) override {}
    BNAudio::AudioChannel* GetChannel(int) override { return nullptr; }
    bool GetSFXEnabled() const override { return sfx; }
    void SetSFXEnabled(bool enabled) override { sfx = enabled; }
    bool GetMusicEnabled() const override { return music; }
    void SetMusicEnabled(bool enabled) override { music = enabled; }
    // The test sets these directly to start from a mixed state, and reads them to see what the
    // widget wrote.
    bool music = true;
    bool sfx = true;
};

class SmallComponentsTest : public TestWorld {
protected:
    // GoogleTest builds a new fixture for each test, so these registrations are repeated within
    // one process and have to bear that.
    SmallComponentsTest() {
        BNGameplay::RegisterExtensionsTypes();
        BNGameplay::RegisterCamerasTypes();
        engine::TypeRegistry::Register<Trigger3DReceiver>();
    }
};

TEST_F(SmallComponentsTest, CameraAutoFitBoxesTheAuthoredShapeIntoAnyScreen) {
    struct Case {
        int width, height;
        float x, y, w, h;
    };
    // Each ratio is the screen's width / height over the authored aspect. Below 1 the screen is
    // too tall and the view's height shrinks to r; above 1 it is too wide and the view's width
    // shrinks to 1 / wide.
    const float r = (1080.0f / 2400.0f) / BNGameplay::CameraAutoFitMath::TARGET_ASPECT;
    const float wide = (1080.0f / 1080.0f) / BNGameplay::CameraAutoFitMath::TARGET_ASPECT;
    // The spare room is split evenly: at 1080 by 2400 the view is about 0.8022 high and starts at
    // (1 - 0.8022) / 2 = 0.0989. A screen of 0 by 0 has no aspect and gets the full view.
    const Case cases[] = {
        {1080, 2400, 0.0f, (1.0f - r) / 2.0f, 1.0f, r},
        {1080, 1080, (1.0f - 1.0f / wide) / 2.0f, 0.0f, 1.0f / wide, 1.0f},
        {0, 0, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    // The table is worked out from the same TARGET_ASPECT as the code and would follow a change to
    // it. These plain numbers would not, so they catch one.
    EXPECT_NEAR(r, 0.8022f, 1e-3f);
    EXPECT_NEAR((1.0f - r) / 2.0f, 0.0989f, 1e-3f);
    for (const Case& c : cases) {
        float x, y, w, h;
        BNGameplay::CameraAutoFitMath::Viewport(c.width, c.height, x, y, w, h);
        EXPECT_NEAR(x, c.x, 1e-5f);
        EXPECT_NEAR(y, c.y, 1e-5f);
        EXPECT_NEAR(w, c.w, 1e-5f);
        EXPECT_NEAR(h, c.h, 1e-5f);
    }
    engine::Screen::SetSize(1080, 2400);
    engine::GameObject* object = engine::GameObject::Create("Cam");
    auto* camera = object->AddComponent<engine::Camera>();
    object->AddComponent<BNGameplay::CameraAutoFit>();
    // The screen size is set before the component exists, and one frame is enough for the fitted
    // view to reach the camera.
    Step(1);
    EXPECT_NEAR(camera->GetRect().height, r, 1e-5f);
    EXPECT_TRUE(BNGameplay::CameraUtils::PlayingOnLargeDevice());
    engine::Screen::SetSize(1080, 1920);
    // The answer follows the screen size at the moment of the call; no frame is needed after the
    // change.
    EXPECT_FALSE(BNGameplay::CameraUtils::PlayingOnLargeDevice());
}

TEST_F(SmallComponentsTest, FramingMovesTheCameraBackAlongItsForwardUntilTheBoxFits) {
    engine::GameObject* object = engine::GameObject::Create("Cam");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(0.5f);
    engine::GameObject* a = engine::GameObject::Create("A");
    a->GetTransform()->SetPosition({-2, 0, 10});
    engine::GameObject* b = engine::GameObject::Create("B");
    b->GetTransform()->SetPosition({2, 4, 10});
    const std::vector<engine::Ref<engine::GameObject>> objects{a, b};
    BNGameplay::CameraUtils::PositionCamera(camera, objects, {0, 2, 10}, 1.0f);
    // The box written out by hand: the two positions span -2 to 2 in x and 0 to 4 in y, both at z
    // 10, so it is 4 by 4 and flat.
    const engine::Bounds box({0, 2, 10}, {4, 4, 0});
    // The padding of 1 goes on both sides, so each half extent is (2 + 4) / 2 = 3. The aspect of
    // 0.5 makes the view narrower than it is high, so the width decides: about 11.2 against 5.2
    // for the height.
    const float expected = BNGameplay::CameraUtils::FramingDistance(60.0f, 0.5f, 1.0f, box);
    // The wider of the two fits: (2 + 4) / 2 / tan(15 degrees) against (2 + 4) / 2 / tan(30 degrees).
    EXPECT_NEAR(expected, 3.0f / std::tan(15.0f * 3.14159265f / 180.0f), 1e-3f);
    const engine::Vector3 at = object->GetTransform()->GetPosition();
    // The camera has not been turned and looks along +z, so backing away from the centre at z 10
    // lowers z. Its y is that of the centre.
    EXPECT_NEAR(at.z, 10.0f - expected, 1e-3f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
}

TEST_F(SmallComponentsTest, PalettesCycleByLevel) {
    auto* manager = engine::GameObject::Create("Palettes")->AddComponent<BNGameplay::SimplePaletteManager>();
    // Without palettes the level has nothing to wrap over, and the answer is empty.
    EXPECT_FALSE(manager->GetPaletteForLevel(3));
    for (int i = 0; i < 3; ++i)
        manager->m_palettes.push_back(std::make_shared<BNGameplay::SimplePaletteScriptable>());
    // Levels wrap over the three palettes: 7 % 3 = 1.
    EXPECT_EQ(manager->GetPaletteForLevel(7), manager->m_palettes[1]);
    // In C++ -1 % 3 is -1, so a negative level needs a shift back into range to reach the last
    // palette, index 2.
    EXPECT_EQ(manager->GetPaletteForLevel(-1), manager->m_palettes[2]);
}

TEST_F(SmallComponentsTest, TheSoundToggleSwitchesMusicAndEffectsTogether) {
    auto audio = std::make_shared<SwitchAudio>();
    // The widget is not handed the audio; it finds it through the Umbrella, so the fake goes in
    // before the first frame.
    BNCore::Umbrella::Instance().InitialiseAudioUmbrella(BNCore::ServiceRef<BNCore::IAudioManager>(audio));
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    auto* widget = engine::GameObject::Create("Toggle")->AddComponent<BNGameplay::SoundToggleWidget>();
    widget->m_on = on;
    widget->m_off = off;
    // Music on with effects off is a mixed state. The widget shows it as on, the first press turns
    // both off and the second turns both on, so the flags move together from then on.
    audio->sfx = false;
    Step(1);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    widget->OnMusicTooglePressed();
    EXPECT_FALSE(audio->music);
    EXPECT_FALSE(audio->sfx);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
    widget->OnMusicTooglePressed();
    EXPECT_TRUE(audio->music);
    EXPECT_TRUE(audio->sfx);
}

TEST_F(SmallComponentsTest, KillMePleaseDestroysAfterItsTimeFromWakeOrStart) {
    engine::GameObject* early = engine::GameObject::Create("Early");
    // Taken while the object lives. After the Step only this Ref may be asked, as the raw pointer
    // can dangle.
    engine::Ref<engine::GameObject> earlyRef(early);
    auto* kill = early->AddComponent<BNGameplay::KillMePlease>();
    (void)kill;
    Step(1, 0.1);
    EXPECT_FALSE(earlyRef);  // a kill time of 0 from wake
    engine::GameObject* late = engine::GameObject::Create("Late");
    // The object is inactive while the component is added, so both fields are set before it wakes.
    late->SetActive(false);
    auto* lateKill = late->AddComponent<BNGameplay::KillMePlease>();
    lateKill->m_onAwake = false;
    lateKill->m_killTime = 0.5f;
    engine::Ref<engine::GameObject> lateRef(late);
    late->SetActive(true);
    // Three steps make 0.3 s, short of the 0.5 s kill time; four more make 0.7 s, which is past
    // it. Both margins leave room for a frame spent on starting.
    Step(3, 0.1);
    EXPECT_TRUE(lateRef);
    Step(4, 0.1);
    EXPECT_FALSE(lateRef);
}

TEST_F(SmallComponentsTest, TheCursorIsHiddenEveryFrameAndChunksTurnTheirEndPoints) {
    // Made visible first, since a cursor that was hidden all along would pass the check below too.
    engine::Screen::SetCursorVisible(true);
    engine::GameObject::Create("Hider")->AddComponent<BNGameplay::HideCursor>();
    Step(1);
    EXPECT_FALSE(engine::Screen::GetCursorVisible());

    engine::GameObject* object = engine::GameObject::Create("Chunk");
    // A quarter turn about y carries local +z to world +x, so the end point (0, 0, 2) is found at
    // x 2 and the forward direction at x 1.
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    auto* chunk = object->AddComponent<BNGameplayDeprecated::Chunk>();
    chunk->SetEndPoint({0, 0, 2});
    EXPECT_NEAR(chunk->EndPoint().x, 2.0f, 1e-4f);
    EXPECT_NEAR(chunk->EndPointForward().x, 1.0f, 1e-4f);
}

TEST_F(SmallComponentsTest, The3DRelayPassesTheOtherCollider) {
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* receiver = zone->AddComponent<Trigger3DReceiver>();
    auto* relay = zone->AddComponent<BNGameplay::ExecuteOnTrigger>();
    // The receiver hears the collider passed at call time, so the name must be that of the car,
    // not of the zone it sits on.
    relay->m_events.AddCall({receiver, engine::TypeOf<Trigger3DReceiver>().FindMethod("Entered"), {}});
    engine::GameObject* car = engine::GameObject::Create("Car");
    // Neither object is moved, so the two boxes overlap from the start. Over two steps the enter
    // must arrive exactly once.
    car->AddComponent<engine::BoxCollider>();
    Step(2, 0.02);
    EXPECT_EQ(receiver->m_heard, std::vector<std::string>{"Car"});
}

}  // namespace
