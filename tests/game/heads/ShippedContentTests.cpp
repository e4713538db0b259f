/*
 * Instantiates the shipped head, trunk and furnace templates and plays one economy round with
 * them: heads leave the pools, fill a trunk mounted on a car and are unloaded into a furnace that
 * pays coins into the bank. The fixture sets the asset root and registers the component types,
 * which has to precede the loading of a template. The test is one long chain: its later checks
 * build on the bank, the capacity upgrade and the pools made at its start. Between the actions it
 * runs steps, so that the components can finish what they began.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/UpgradeRecords.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/outline/MeshOutline.h"
#include "framework/outline/OutlineTypes.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/flow/GameManager.h"
#include "game/heads/CollectableSaveController.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/heads/HeadsTypes.h"
#include "game/stations/CurrencyExchangeStation.h"
#include "game/stations/CurrencyExchanger.h"
#include "game/trunk/CarCapacityText.h"
#include "game/trunk/CarTrunk.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

// The game's own head, trunk and furnace templates, read from the shipped assets.
class ShippedContentTest : public BrenloTestWorld {
protected:
    ShippedContentTest() {
        // First, so that the layer names come from the shipped layer file.
        const char* root = std::getenv("RH_ASSETS");
        // A missing or empty RH_ASSETS fails the test here, but an expectation does not leave the
        // constructor, so the null check below is still needed before the root is turned into a
        // path.
        EXPECT_TRUE(root && *root);
        if (root) World().Resources().SetRoot(root);
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        BNGameplay::RegisterExtensionsTypes();
        BNGameplay::RegisterOutlineTypes();
        RegisterEconomyTypes();
        RegisterGameVocabularyTypes();
        RegisterHeadsAndStationsTypes();
    }

    // Loads the template at the path and returns a fresh instance of it, or null after a failed
    // expectation. Callers assert on the result before they use it.
    template <class T>
    T* Make(const std::string& path) {
        T* loaded = engine::Resources::Load<T>(path);
        EXPECT_TRUE(loaded) << path;
        // A template may come back non-null although something inside it did not load, so the
        // error log is searched as well. Errors without this phrase do not fail the test.
        for (const std::string& line : Logged(engine::LogLevel::Error))
            if (line.find("load failed") != std::string::npos) ADD_FAILURE() << line;
        return loaded ? engine::Instantiate(loaded) : nullptr;
    }
};

TEST_F(ShippedContentTest, TheHeadTrunkAndFurnaceTemplatesWorkTogether) {
    engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto capacity = std::make_shared<UpgradeData>();
    UpgradeValue curve;
    // The capacity curve starts at 2, so the two heads stored further down are enough to fill the
    // trunk, whatever its larger storage maximum says.
    curve.initialValue = 2.0f;
    capacity->SetUpgradeValueObject(curve);
    UpgradeManager::Instance()->Register(CarTrunk::CAPACITY_UPGRADE, capacity, 0);

    auto* pools = Make<EnemyCurrencyVisualPoolController>("Prefabs/Heads/HeadPools");
    ASSERT_TRUE(pools);
    ASSERT_TRUE(Make<CollectableSaveController>("Prefabs/Heads/Collectables"));
    // Each id the pools report has to yield a head with the right tag and with the material from
    // that same id's data. The loop takes one head per id and does not hand it back.
    for (const std::string& id : pools->GetAllActiveCurrencyIDs()) {
        EnemyCurrencyVisual* head = pools->Get(id);
        ASSERT_TRUE(head) << id;
        EXPECT_EQ(head->GetGameObject()->GetTag(), "Currency");
        auto* renderer = head->GetModel()->GetGameObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer->GetSharedMaterial(), pools->GetDataFromID(id)->currencyMaterial);
        auto* outline = head->GetModel()->GetGameObject()->GetComponent<BNGameplay::MeshOutline>();
        ASSERT_TRUE(outline);
        EXPECT_FALSE(outline->IsEnabled());  // heads are never outlined
    }

    engine::GameObject* car = engine::GameObject::Create("Car");
    car->AddComponent<engine::Rigidbody2D>();
    auto* trunk = Make<CarTrunk>("Prefabs/Trunk/Trunk");
    ASSERT_TRUE(trunk);
    trunk->GetTransform()->SetParent(car->GetTransform(), false);
    Step();
    EXPECT_EQ(trunk->GetMaxStorageValue(), 27);
    // The stack grows up out of the play plane, toward negative z.
    EXPECT_LT(trunk->GetTransform()->TransformPoint(trunk->SlotPosition(9)).z,
              trunk->GetTransform()->TransformPoint(trunk->SlotPosition(0)).z);

    for (int i = 0; i < 2; ++i) {
        EnemyCurrencyVisual* head = pools->Get("head_red");
        // A head gets its currency data through Spawn before it is offered to the trunk.
        head->Spawn(pools->GetDataFromID("head_red"), {1, 0, 0}, false);
        trunk->TryStoreElement(head);
    }
    // Storing may take several frames, so fullness and the capacity text are checked only after
    // thirty steps.
    Step(30);
    EXPECT_TRUE(trunk->IsBankFull());
    auto* text = trunk->GetGameObject()->GetComponentInChildren<CarCapacityText>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->IsShowing());

    auto* furnace = Make<CurrencyExchangeStation>("Prefabs/Stations/Furnace");
    ASSERT_TRUE(furnace);
    Step();
    auto* till = furnace->GetGameObject()->GetComponentInChildren<CurrencyExchanger>();
    // This only asks for a price: two blue heads are worth twice the value in blue's record. The
    // trunk holds red heads, so the payout further down is measured against red's value instead.
    EXPECT_EQ(till->GetExchangeAmount("head_blue", 2), 2 * pools->GetDataFromID("head_blue")->value);
    trunk->UnloadVisuals(furnace->GetTransform()->Find("UnloadPoint"), till, {});
    // The unloading is given ninety steps before the bank is read. Both red heads must be paid by
    // then: at a value of 5 each, the balance would be 10.
    Step(90);
    EXPECT_EQ(Brenlo::GetLong(LocalBank::SIMPLE_BANK_MONEY, -1, "coin"),
              2 * pools->GetDataFromID("head_red")->value);
    // The text gets thirty more steps to disappear after the payout, since the trunk is no longer
    // full.
    Step(30);
    EXPECT_FALSE(text->IsShowing());
}

}  // namespace
