/*
 * Checks the real game data rather than test-made files: the level list and the stage scenes under
 * the directory that the environment variable RH_ASSETS names. The fixture registers the component
 * types, points the resources at that directory and then makes the physics world. The first test
 * only reads the level list and its data; the second loads each stage in turn, runs two frames and
 * inspects the live objects. Lookups by name start from the stage's LevelController, so a stage
 * without one yields null for any name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/BrenloTypes.h"
#include "economy/EconomyTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/ExecuteOnTrigger2D.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/levels/SimpleSceneListData.h"
#include "framework/outline/OutlineTypes.h"
#include "game/GameTypes.h"
#include "game/data/LevelData.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LevelController.h"
#include "game/gates/GatePadlock.h"
#include "game/gates/GateTypes.h"
#include "game/gates/GateZombieCounter.h"
#include "game/gates/GateZombieLevel.h"
#include "game/gates/Gates.h"
#include "game/gates/GatesController.h"
#include "game/shop/ShopTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/vcam/VcamTypes.h"
#include "tests/support/TestWorld.h"

namespace {

// The shipped level order and stage scenes, as the game loads them.
class ShippedStagesTest : public TestWorld {
protected:
    // Registration comes first because the scene and asset files name their components by type.
    // With RH_ASSETS unset or empty the constructor leaves the resource root alone. It cannot
    // abort a test with a fatal assertion, so each test asserts the variable itself before loading
    // anything.
    ShippedStagesTest() {
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterVcamTypes();
        engine::RegisterUiTypes();
        BNCore::RegisterBrenloTypes();
        BNGameplay::RegisterFrameworkTypes();
        BNGameplay::RegisterExtensionsTypes();
        BNGameplay::RegisterOutlineTypes();
        RegisterEconomyTypes();
        RegisterGameTypes();
        RegisterShopAndGuidesTypes();
        RegisterGateTypes();
        RegisterFlowExtraTypes();
        const char* root = std::getenv("RH_ASSETS");
        if (!root || !*root) return;
        World().Resources().SetRoot(root);
        // The 2D world names the layers from the assets root when it is made: after the root moved.
        World().Service<engine::PhysicsWorld2D>();
    }
    // Joins the logged errors, each after a line break, so the result is empty when nothing was
    // logged. It extends the message of a failed scene load, where the loader's last error alone
    // may not name the cause.
    std::string Problems() const {
        std::string out;
        for (const std::string& line : Logged(engine::LogLevel::Error)) out += "\n" + line;
        return out;
    }
    // An object of the stage by name, active or not.
    engine::GameObject* Named(const std::string& name) {
        // The search begins at the controller's parent, so it reaches the controller's siblings
        // and all that lies below them.
        auto* controller = World().FindObjectOfType<LevelController>();
        return controller ? Find(controller->GetTransform()->GetParent(), name) : nullptr;
    }
    // Depth first, testing an object before its children, so of two objects with the same name the
    // first on that path wins. Walking transforms is what lets it find inactive objects such as
    // ZoneText. A null start, as when the controller has no parent, gives null.
    static engine::GameObject* Find(engine::Transform* at, const std::string& name) {
        if (!at) return nullptr;
        if (at->GetGameObject()->GetName() == name) return at->GetGameObject();
        for (int i = 0; i < at->GetChildCount(); ++i)
            if (engine::GameObject* found = Find(at->GetChild(i), name)) return found;
        return nullptr;
    }
};

TEST_F(ShippedStagesTest, ThreeLevelsEachWithItsOwnStageTextureAndASmallKillTarget) {
    ASSERT_TRUE(std::getenv("RH_ASSETS"));
    const auto list = engine::Resources::Load<BNGameplay::SimpleSceneListData>("Levels/LevelList");
    ASSERT_TRUE(list);
    // Fatal, since the loop below indexes the list and the targets from 0 to 2.
    ASSERT_EQ(list->levels.size(), 3u);
    const std::vector<int> targets = {6, 8, 10};
    std::vector<const engine::Texture2D*> textures;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Scene names count from 1 while the list counts from 0: entry 0 must be "Stage1" with a
        // target of 6.
        EXPECT_EQ(list->levels[i].scene.GetName(), "Stage" + std::to_string(i + 1));
        const auto data = list->levels[i].GetCustomData<LevelData>();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->zombieKillTarget, targets[i]);
        textures.push_back(data->levelTexture.get());
    }
    // Identity is compared, not pixels. Two neighbouring levels that both lack a texture would
    // hold equal null pointers and fail here as well.
    EXPECT_NE(textures[0], textures[1]);
    EXPECT_NE(textures[1], textures[2]);
}

TEST_F(ShippedStagesTest, EveryStageWiresItsGatesPadlockTextsAndTriggersToItsController) {
    ASSERT_TRUE(std::getenv("RH_ASSETS"));
    for (const char* stage : {"Stage1", "Stage2", "Stage3"}) {
        SCOPED_TRACE(stage);
        // Single mode replaces the stage of the previous pass, so the lookup by type below finds
        // this stage's controller.
        ASSERT_TRUE(World().Scenes().LoadScene(stage, engine::LoadSceneMode::Single))
            << World().Scenes().LastLoadError() << Problems();
        Step(2);
        auto* controller = World().FindObjectOfType<LevelController>();
        ASSERT_NE(controller, nullptr);
        GatesController* gates = controller->GetGatesController();
        ASSERT_NE(gates, nullptr);
        ASSERT_NE(controller->GetGatePadlock(), nullptr);
        ASSERT_NE(controller->GetNewBaseTarget(), nullptr);
        // Fatal, because the gates are dereferenced in the next lines.
        ASSERT_TRUE(gates->GetCampGates() && gates->GetEndGates() && gates->GetBaseBottomGates());
        EXPECT_FALSE(gates->GetEndGates()->IsOpen());
        EXPECT_FALSE(gates->GetCampGates()->IsOpen());
        EXPECT_TRUE(gates->GetBaseBottomGates()->IsOpen());  // closes behind the car at the new base

        // The zone number waits among the level objects; the counter listens from the start.
        engine::GameObject* zone = Named("ZoneText");
        ASSERT_NE(zone, nullptr);
        EXPECT_NE(zone->GetComponent<GateZombieLevel>(), nullptr);
        // Asks about the whole chain of parents, so it holds whether the object itself or one
        // above it is switched off.
        EXPECT_FALSE(zone->IsActiveInHierarchy());
        engine::GameObject* counter = Named("ZombieCounter");
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->IsActiveInHierarchy());

        const int world = engine::Layers::NameToLayer("World");
        for (const char* name : {"LevelCompleteTrigger", "NewBaseTrigger"}) {
            SCOPED_TRACE(name);
            engine::GameObject* trigger = Named(name);
            ASSERT_NE(trigger, nullptr);
            EXPECT_EQ(trigger->GetLayer(), world);
            auto* collider = trigger->GetComponent<engine::Collider2D>();
            ASSERT_NE(collider, nullptr);
            EXPECT_TRUE(collider->IsTrigger());
            auto* relay = trigger->GetComponent<BNGameplay::ExecuteOnTrigger2D>();
            ASSERT_NE(relay, nullptr);
            // Exactly one call: an empty list would leave the controller unaware of the car, and a
            // second entry would make one entry into the trigger run two calls. The target must
            // also be the very controller found above.
            ASSERT_EQ(relay->m_events.Calls().size(), 1u);
            EXPECT_EQ(relay->m_events.Calls()[0].target.Get(), controller);
        }
        // Reads the object's own flag, so an inactive parent alone would not satisfy it.
        EXPECT_FALSE(Named("LevelCompleteTrigger")->IsActiveSelf());  // until the gates open
    }
}

}  // namespace
