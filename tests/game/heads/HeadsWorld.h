/*
 * Sets up a small world for tests of heads and the trunk: types are registered, assets are written
 * as JSON, and then a bank, a game manager and a head pool are created. That order matters,
 * because loading the pool prefab needs both the registered types and the assets it points to.
 * Drop takes a head from the pool and spawns it with its currency's data, while MakeTrunk hangs a
 * trunk under a car and SetCapacity supplies the upgrade it reads. Guide requests go into two
 * lists, so no guide manager is needed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/UpgradeRecords.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/flow/GameManager.h"
#include "game/heads/CollectableSaveController.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/heads/HeadsTypes.h"
#include "game/trunk/CarTrunk.h"
#include "game/trunk/TrunkGuides.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderTypes.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

// A play without the crowd: the save buckets, a local bank, the game manager's registry, a head pool
// with two zombie currencies ("head_red" worth 3 coins and "head_blue" worth 5), one without a
// material ("head_plain"), and the trunk's capacity as a flat upgrade. Guide requests are noted.
class HeadsWorld : public BrenloTestWorld {
protected:
    HeadsWorld() {
        // A layer's number is its place in this list: Player is 8 and World is 9.
        WriteAsset("Physics/layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Player",
            "World"], "pairs": [["Player", "World"]]})");
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameVocabularyTypes();
        RegisterHeadsAndStationsTypes();

        // The materials need a shader that loads. This one has a single color property and empty
        // stages, as it only has to exist.
        WriteAsset(
            "Resources/Shaders/Flat.shader",
            "#property _BaseColor color 1 1 1 1\n#vertex\nvoid main() {}\n#fragment\nvoid main() {}\n");
        // Red and Blue have the same content but are separate assets, so a test can tell by
        // identity which one a head was given.
        WriteAsset("Resources/Materials/Red.material.json", R"({"shader": "Shaders/Flat"})");
        WriteAsset("Resources/Materials/Blue.material.json", R"({"shader": "Shaders/Flat"})");
        WriteAsset("Resources/Heads/Red.asset.json", R"({"type": "ZombieCurrencyData", "fields": {
            "id": "head_red", "value": 3, "currencyMaterial": {"asset": "Materials/Red"}}})");
        WriteAsset("Resources/Heads/Blue.asset.json", R"({"type": "ZombieCurrencyData", "fields": {
            "id": "head_blue", "value": 5, "currencyMaterial": {"asset": "Materials/Blue"}}})");
        // Leaves out currencyMaterial on purpose: the pool then knows the currency but gives no
        // head for it.
        WriteAsset("Resources/Heads/Plain.asset.json",
                   R"({"type": "ZombieCurrencyData", "fields": {"id": "head_plain", "value": 1}})");
        // The collider sits on the root and the mesh on the child, so scaling the model during a
        // drop leaves the collider's radius alone.
        WriteAsset("Resources/Prefabs/Head.prefab.json", R"({"id": 1, "name": "Head", "layer": "World",
            "tag": "Currency", "components": [
                {"type": "CircleCollider2D", "fields": {"m_isTrigger": true, "m_radius": 0.5}},
                {"type": "EnemyCurrencyVisual", "fields": {
                    "m_model": {"ref": 2, "component": "Transform"},
                    "m_meshRenderer": {"ref": 2, "component": "MeshRenderer"},
                    "m_collider2D": {"ref": 1, "component": "CircleCollider2D"}}}],
            "children": [{"id": 2, "name": "Model", "components": [{"type": "MeshRenderer"}]}]})");
        // The one head prefab fills both template places, so a head is built the same whichever
        // template the pool uses. The order of the currency data is the order in which the pool
        // lists its ids.
        WriteAsset("Resources/Prefabs/HeadPools.prefab.json",
                   R"({"id": 1, "name": "HeadPools", "components": [
            {"type": "EnemyCurrencyVisualPoolController", "fields": {
                "m_templates": [{"asset": "Prefabs/Head"}, {"asset": "Prefabs/Head"}], "m_amount": 4,
                "m_enemyCurrencyDatas": [{"asset": "Heads/Red"}, {"asset": "Heads/Blue"},
                                         {"asset": "Heads/Plain"}]}}]})");
        // 3 x 3 cells, 3 layers: 27 slots.
        WriteAsset("Resources/Prefabs/Trunk.prefab.json", R"({"id": 1, "name": "Trunk", "components": [
            {"type": "CarTrunk", "fields": {"m_trunkSize": [3, 3], "m_padding": 0.1, "m_maxElementSize": 1,
                "m_maxVisualHeight": 3, "m_flashSpeed": 2,
                "m_fullCubeTransform": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "FullCube", "active": false,
                          "components": [{"type": "MeshRenderer", "fields": {"m_materials": [{"asset": "Materials/Red"}]}}]}]})");

        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        m_manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        m_pools = engine::Instantiate(
            engine::Resources::Load<EnemyCurrencyVisualPoolController>("Prefabs/HeadPools"));
        // If the prefab fails to load there is no pool, and the logged errors are then added as
        // failures so that the test output shows the reason. ADD_FAILURE does not end the
        // constructor.
        if (!m_pools)
            for (const std::string& line : Logged(engine::LogLevel::Error)) ADD_FAILURE() << line;
        // The handlers capture this, so each fixture sets its own and the requests land in the
        // lists of the running test.
        TrunkGuides::SetHandlers([this](GameEnums::FTUEType type) { m_guidesEnabled.push_back(type); },
                                 [this](GameEnums::FTUEType type) { m_guidesDisabled.push_back(type); });
    }

    // The trunk's capacity upgrade at every level.
    static void SetCapacity(float value) {
        // The data is shared with the manager by shared_ptr, so it can outlive this function. Only
        // initialValue is set here; the rest of the curve keeps its defaults.
        auto data = std::make_shared<UpgradeData>();
        UpgradeValue curve;
        curve.initialValue = value;
        data->SetUpgradeValueObject(curve);
        UpgradeManager::Instance()->Register(CarTrunk::CAPACITY_UPGRADE, data, 0);
    }

    // A car body on the layer "Player" carrying a trunk; the trunk starts with the next frame.
    CarTrunk* MakeTrunk(engine::Vector3 position = {0, 0, 0}) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        // The number stands for Player in the layer list written by the constructor, so the two
        // have to change together.
        car->SetLayer(8);
        car->GetTransform()->SetPosition(position);
        car->AddComponent<engine::Rigidbody2D>();
        CarTrunk* trunk =
            engine::Instantiate(engine::Resources::Load<CarTrunk>("Prefabs/Trunk"), car->GetTransform());
        // Zeroing the local position puts the trunk exactly at the car, wherever the car was
        // placed.
        trunk->GetTransform()->SetLocalPosition({0, 0, 0});
        // The caller gets a trunk that has already started, so whatever it reads at its start has
        // to be in place before this call.
        Step();
        return trunk;
    }

    // A head dropped the way a kill drops one.
    EnemyCurrencyVisual* Drop(const std::string& id, engine::Vector3 position = {0, 0, 0}) {
        EnemyCurrencyVisual* head = m_pools->Get(id);
        // Get answers null for an unknown currency or one without a material, and the null is
        // passed on to the caller. The last argument, false, asks for a fresh drop with its arc;
        // true would place the head at the position as a restored one.
        if (head) head->Spawn(m_pools->GetDataFromID(id), position, false);
        return head;
    }

    int64_t Money(const std::string& id) { return m_bank->Money(id); }
    static std::vector<std::string> SavedStack() {
        // Reads the store and not the trunk, so a test can compare what was saved with what the
        // trunk holds.
        return Brenlo::GetList<std::string>(CarTrunk::VISUAL_DATA_STORED);
    }

    LocalBank* m_bank = nullptr;
    GameManager* m_manager = nullptr;
    EnemyCurrencyVisualPoolController* m_pools = nullptr;
    // Each request adds one element and the fixture removes none, so a repeated request appears
    // twice.
    std::vector<GameEnums::FTUEType> m_guidesEnabled;
    std::vector<GameEnums::FTUEType> m_guidesDisabled;
};
