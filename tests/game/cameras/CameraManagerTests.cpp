/*
 * Exercises the camera manager against a live brain: tests make typed cameras, activate a type,
 * then compare priorities, the current type and the frame on which a callback arrives. An
 * activation changes priorities at once, while its callback waits for later frames, so priorities
 * are read straight after the call and callbacks only after stepping. The manager is a singleton
 * that finds cameras by type, and cameras made during a test become known to it without a frame
 * being stepped. The last test leaves the manager aside and checks billboards against the main
 * camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraTypes.h"
#include "game/cameras/FaceCamera.h"
#include "game/cameras/GameCamera.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VcamTypes.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using GameEnums::CameraType;

// A main camera with a brain that blends in 0.5 s, and the frames counted from 1 as they are stepped.
class CameraManagerTest : public TestWorld {
protected:
    CameraManagerTest() {
        engine::RegisterRenderTypes();
        engine::RegisterVcamTypes();
        RegisterCameraTypes();
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        m_brain = main->AddComponent<engine::CameraBrain>();
        // At the 0.05 s frames used below, 0.5 s makes ten frames; the bounds on the callback
        // frame rest on this value.
        m_brain->SetDefaultBlendTime(0.5f);
    }

    // Returns a camera the manager can already look up, since tests query it without stepping. The
    // type has to be set while the object is inactive, because activation is when the camera goes
    // live under that type.
    GameCamera* MakeCamera(CameraType type, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);  // fields first, as a scene authors them
        object->AddComponent<engine::VirtualCamera>();
        auto* camera = object->AddComponent<GameCamera>();
        camera->m_cameraType = type;
        object->SetActive(true);
        return camera;
    }
    static int Priority(const GameCamera* camera) { return camera->GetVirtualCamera()->GetPriority(); }

    // Steps single frames until `done` or `limit` frames; answers the frame it became true (0: never).
    template <class Done>
    int FramesUntil(Done done, int limit = 120) {
        // The check follows the step, so a condition that already holds on entry still answers 1.
        // The default limit covers 120 x 0.05 = 6 s of game time.
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1, 0.05);
            if (done()) return frame;
        }
        return 0;
    }

    // Not owned here: the component belongs to the main camera object made in the constructor.
    engine::CameraBrain* m_brain = nullptr;
};

TEST_F(CameraManagerTest, ActivationRaisesOnlyTheChosenCameraAndCallsBackAfterTheBlend) {
    GameCamera* camp = MakeCamera(CameraType::FOLLOW_CAMP, "Camp");
    GameCamera* shop = MakeCamera(CameraType::SHOP, "Shop");
    CameraManager* manager = CameraManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->TryGetCamera(CameraType::SHOP), shop);
    // Being known to the manager raises nothing; a camera waits at the minimum until its type is
    // activated.
    EXPECT_EQ(Priority(camp), GameCamera::MIN_PRIORITY);

    manager->ActivateCamera(CameraType::FOLLOW_CAMP);
    Step(2, 0.05);  // the first choice of a run cuts
    bool shopShown = false;
    manager->ActivateCamera(CameraType::SHOP, [&] { shopShown = true; });
    // No frame has passed since the call, so the priorities and the current type must change
    // inside ActivateCamera, ahead of the blend.
    EXPECT_EQ(Priority(shop), GameCamera::MAX_PRIORITY);
    EXPECT_EQ(Priority(camp), GameCamera::MIN_PRIORITY);
    EXPECT_EQ(manager->GetCurrentCamera(), CameraType::SHOP);
    // A 0.5 s blend of 0.05 s frames: the callback waits for its end, not just two frames.
    const int frame = FramesUntil([&] { return shopShown; });
    // 0.5 / 0.05 gives ten frames as the earliest end; two more are allowed for the blend to start
    // and the callback to follow.
    EXPECT_GE(frame, 10);
    EXPECT_LE(frame, 12);
    EXPECT_FALSE(m_brain->IsBlending());
}

TEST_F(CameraManagerTest, TheLiveTypeCallsBackTwoFramesLaterAndQuickActivationsBothCallBack) {
    MakeCamera(CameraType::FOLLOW_CAMP, "Camp");
    MakeCamera(CameraType::FURNACE, "Furnace");
    CameraManager* manager = CameraManager::Instance();
    manager->ActivateCamera(CameraType::FOLLOW_CAMP);
    Step(2, 0.05);

    bool again = false;
    // The camp camera is already live, so there is no blend to wait for and the callback needs two
    // frames instead of ten or more.
    manager->ActivateCamera(CameraType::FOLLOW_CAMP, [&] { again = true; });
    EXPECT_EQ(FramesUntil([&] { return again; }), 2);

    std::vector<std::string> order;
    manager->ActivateCamera(CameraType::FURNACE, [&] { order.push_back("furnace"); });
    // Sent before the furnace callback has run: the newer request must neither cancel the older
    // one nor overtake it.
    manager->ActivateCamera(CameraType::FOLLOW_CAMP, [&] { order.push_back("camp"); });
    // The returned frame is not needed: if a callback stays out, the loop ends at its limit and
    // the comparison of the order fails.
    FramesUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"furnace", "camp"}));
}

// Covers both ways to have no camera: the type was never registered, and its camera was registered
// and then destroyed.
TEST_F(CameraManagerTest, AMissingOrDestroyedCameraDropsTheActivation) {
    CameraManager* manager = CameraManager::Instance();
    bool called = false;
    manager->ActivateCamera(CameraType::GATES_UNLOCK, [&] { called = true; });
    GameCamera* gates = MakeCamera(CameraType::GATES_UNLOCK, "Gates");
    // Destroyed at once, so the camera is already gone when the next line asks for its type.
    engine::Object::DestroyImmediate(gates->GetGameObject());
    manager->ActivateCamera(CameraType::GATES_UNLOCK, [&] { called = true; });
    // Ten frames exceed the two-frame wait, so a callback that was merely delayed would show up.
    Step(10, 0.05);
    EXPECT_FALSE(called);
    EXPECT_EQ(manager->GetCurrentCamera(), CameraType::FOLLOW_ENEMIES);  // never changed
}

TEST_F(CameraManagerTest, ANewerCameraOfATypeReplacesTheOldWhichKeepsItsPriority) {
    GameCamera* oldGates = MakeCamera(CameraType::GATES_UNLOCK, "Gates 1");
    CameraManager* manager = CameraManager::Instance();
    manager->ActivateCamera(CameraType::GATES_UNLOCK);
    // Only the lookup moves to the new camera. The live shot stays on the old one until the type
    // is activated again.
    GameCamera* newGates = MakeCamera(CameraType::GATES_UNLOCK, "Gates 2");
    EXPECT_EQ(manager->TryGetCamera(CameraType::GATES_UNLOCK), newGates);
    EXPECT_EQ(Priority(oldGates), GameCamera::MAX_PRIORITY);  // the live shot survives
    EXPECT_EQ(Priority(newGates), GameCamera::MIN_PRIORITY);
}

TEST_F(CameraManagerTest, AGeneratedLevelShowsTheCampCamera) {
    GameCamera* camp = MakeCamera(CameraType::FOLLOW_CAMP, "Camp");
    // Reaches the manager before the event goes out, so that it exists to hear it. The result is
    // read without a step, so the handler runs within Send.
    CameraManager::Instance()->Touch();
    GameplayEvents::LevelGeneratedEvent.Send();
    EXPECT_EQ(Priority(camp), GameCamera::MAX_PRIORITY);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FOLLOW_CAMP);
}

TEST_F(CameraManagerTest, ABillboardFacesAwayFromTheMainCameraUprightUnlessAllowedToTilt) {
    engine::Camera::GetMain()->GetTransform()->SetPosition({0.0f, 5.0f, -10.0f});
    engine::GameObject* upright = engine::GameObject::Create("Upright");
    upright->AddComponent<FaceCamera>();
    engine::GameObject* tilting = engine::GameObject::Create("Tilting");
    tilting->AddComponent<FaceCamera>()->m_canRotateY = true;
    // The billboards turn during the frame, so their directions are read only after one step.
    Step(1);
    const engine::Vector3 flat = upright->GetTransform()->GetForward();
    EXPECT_NEAR(flat.y, 0.0f, 1e-5f);
    EXPECT_NEAR(flat.z, 1.0f, 1e-5f);
    // From (0, 5, -10) to the origin the direction is (0, -5, 10) with length 11.18, which gives
    // about (0, -0.447, 0.894). The upright billboard drops the y part and is left with (0, 0, 1).
    const engine::Vector3 tilted = tilting->GetTransform()->GetForward();
    EXPECT_LT(tilted.y, -0.4f);  // looks down, away from the raised camera
    EXPECT_GT(tilted.z, 0.8f);
}

}  // namespace
