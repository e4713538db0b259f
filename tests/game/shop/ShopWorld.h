/*
 * Sets up the small game world that the shop and guide tests start from. The constructor registers
 * the component and asset types, boots the save, UI and facade services, writes and loads the
 * upgrade and shop assets, and then makes the bank and the cameras; later steps rely on earlier
 * ones, so the order matters. Tests shape the world further through helpers that replace the
 * sections, set the coins, or add a car or the guide manager. World objects are reached through
 * raw pointers that the fixture does not delete.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/Brenlo.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/widgets/WidgetTypes.h"
#include "game/GameTypes.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraTypes.h"
#include "game/cameras/GameCamera.h"
#include "game/car/Car.h"
#include "game/car/CarTypes.h"
#include "game/data/ConfigParams.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/data/ShopUpgradeData.h"
#include "game/events/GameplayEvents.h"
#include "game/ftue/FTUEDashLine.h"
#include "game/ftue/FTUEManager.h"
#include "game/shop/ShopTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VcamTypes.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/economy/support/EconomyTestWorld.h"
#include "tests/economy/support/RecordingAnalytics.h"
#include "tests/support/TestWorld.h"

// A camp with a shop: the save buckets, a root canvas, a local bank, a brain that blends in 0.1 s
// with the camp, shop, furnace and enemy-area cameras, three priced upgrades and two shop sections:
// "Combo" (power, then speed: lead price 10 + 5 per level, capped at level 3) and "Reload" (the gun
// cooldown, a negative line, price 30).
class ShopWorld : public TestWorld {
protected:
    // UpgradeManager and its events use these keys, while the shop assets name the same upgrades
    // by type, such as "CAR_POWER". Each type has to lead to the matching key, or a purchase would
    // raise a level that no test reads.
    static constexpr const char* POWER = "upgrade_car_power";
    static constexpr const char* SPEED = "upgrade_car_speed";
    static constexpr const char* GUN_CD = "upgrade_gun_cd";

    ShopWorld() {
        // The car prefab is on "Player" and the station prefab on "World". Theirs is the one pair
        // listed, so a prefab meant to meet the car has to use the layer "World".
        WriteAsset("Physics/layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Player",
            "World"], "pairs": [["Player", "World"]]})");
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        engine::RegisterVcamTypes();
        BNCore::RegisterBrenloTypes();
        BNCore::RegisterCoreUITypes();
        BNGameplay::RegisterFrameworkTypes();
        BNGameplay::RegisterExtensionsTypes();
        BNGameplay::RegisterWidgetTypes();
        RegisterEconomyTypes();
        RegisterGameVocabularyTypes();
        RegisterCarTypes();
        RegisterCameraTypes();
        RegisterGameTypes();
        RegisterShopAndGuidesTypes();
        // Adds components and so comes after the registrations; the upgrades, bank and cameras
        // below are set up once the services exist.
        Boot();

        // At level n the price is 10 + 5n and the value 1 + 0.5n. Prices run 10, 15, 20 and values
        // 1, 1.5, 2, 2.5, where the cap of 3 ends both.
        WriteAsset("Resources/Upgrades/Power.asset.json", R"({"type": "UpgradeData", "fields": {
            "m_name": "Power", "m_cost": {"initialValue": 10, "increaseValue": 5},
            "m_value": {"initialValue": 1, "increaseValue": 0.5}, "m_levelCap": {"isCapped": true, "maxLevel": 3}}})");
        // No cap is given. The price of 1000 is far above the lead's, so a purchase that charged
        // every upgrade in the item would show in the coins at once.
        WriteAsset("Resources/Upgrades/Speed.asset.json", R"({"type": "UpgradeData", "fields": {
            "m_name": "Speed", "m_cost": {"initialValue": 1000},
            "m_value": {"initialValue": 4, "increaseValue": 1}}})");
        // The negative increase makes the value fall: 1 at level 0, 0.75 at level 1.
        WriteAsset("Resources/Upgrades/GunCD.asset.json", R"({"type": "UpgradeData", "fields": {
            "m_name": "Reload", "m_cost": {"initialValue": 30},
            "m_value": {"initialValue": 1, "increaseValue": -0.25}}})");
        // The order in the container counts: the first upgrade is the lead, whose price and cap
        // decide the sale. Swapping the two would make Combo cost 1000.
        WriteAsset("Resources/Shop/Combo.asset.json", R"({"type": "ShopUpgradeData", "fields": {
            "upgradeName": "Combo", "upgradesDataContainer": [
                {"upgradeType": "CAR_POWER", "upgradeData": {"asset": "Upgrades/Power"}},
                {"upgradeType": "CAR_SPEED", "upgradeData": {"asset": "Upgrades/Speed"}}]}})");
        WriteAsset("Resources/Shop/Reload.asset.json", R"({"type": "ShopUpgradeData", "fields": {
            "upgradeName": "Reload", "upgradesDataContainer": [
                {"upgradeType": "GUN_CD", "upgradeData": {"asset": "Upgrades/GunCD"}, "isNegative": true}]}})");
        UpgradeManager* upgrades = UpgradeManager::Instance();
        upgrades->Register(POWER, engine::Resources::Load<UpgradeData>("Upgrades/Power"), 0);
        upgrades->Register(SPEED, engine::Resources::Load<UpgradeData>("Upgrades/Speed"), 0);
        upgrades->Register(GUN_CD, engine::Resources::Load<UpgradeData>("Upgrades/GunCD"), 0);
        // Reads the shop assets written above, so it cannot come earlier. Two sections give the
        // popup two tabs.
        SetSections({{"Combo"}, {"Reload"}});

        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();

        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        main->AddComponent<engine::CameraBrain>()->SetDefaultBlendTime(0.1f);
        for (auto type : {GameEnums::CameraType::FOLLOW_CAMP, GameEnums::CameraType::SHOP,
                          GameEnums::CameraType::FURNACE, GameEnums::CameraType::FOLLOW_ENEMIES})
            MakeCamera(type);
        // The cameras have to exist by now. Tests begin on the camp camera, which is also the one
        // the shop returns to.
        CameraManager::Instance()->ActivateCamera(GameEnums::CameraType::FOLLOW_CAMP);
        Step(2);
    }

    // The shop sections, each a list of item asset names under "Shop/".
    static void SetSections(const std::vector<std::vector<std::string>>& sections) {
        // Builds a whole new config and swaps it in, so earlier sections are replaced and not
        // added to, and other settings go back to their defaults. An empty list gives a shop
        // without sections. Call it before opening the popup.
        auto config = std::make_shared<ConfigParams>();
        for (const auto& items : sections) {
            ConfigParams::ShopSectionData section;
            for (const std::string& item : items)
                section.shopUpgradesData.push_back(engine::Resources::Load<ShopUpgradeData>("Shop/" + item));
            config->shopConfigParams.shopSectionsData.push_back(section);
        }
        ConfigParams::SetInstance(config);
    }

    GameCamera* MakeCamera(GameEnums::CameraType type) {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        // The object stays inactive until its type is set, so the GameCamera first becomes active
        // with its final type and not with a default one.
        object->SetActive(false);
        object->AddComponent<engine::VirtualCamera>();
        auto* camera = object->AddComponent<GameCamera>();
        camera->m_cameraType = type;
        object->SetActive(true);
        return camera;
    }

    // A car on the layer "Player" with a model, driving (idle, input on) once play has started.
    Car* MakeCar(engine::Vector3 position = {0, 0, 0}) {
        WriteAsset("Resources/Tests/Car.prefab.json", R"({"id": 1, "name": "Car", "layer": "Player",
            "components": [
                {"type": "Rigidbody2D", "fields": {"m_fixedRotation": true}},
                {"type": "CircleCollider2D", "fields": {"m_radius": 0.5}},
                {"type": "Car", "fields": {"m_model": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Model"}]})");
        Car* car = engine::Instantiate(engine::Resources::Load<Car>("Tests/Car"));
        // Placed before the first frame, so the car starts at this position and does not pass
        // through the prefab's origin.
        car->GetTransform()->SetPosition(position);
        Step();
        // Sent after a frame has passed, so that the car has started and can react to it. The two
        // frames that follow bring it to IDLE, the state the shop tests start from.
        GameplayEvents::SendGameStartedEvent();
        Step(2);
        return car;
    }

    // The guide manager with a two-point line template, and a stage whose guide targets are the
    // transforms "NewBase" (0, 20), "ShopTarget" (10, 0) and "FurnaceTarget" (-10, 0).
    FTUEManager* MakeGuides() {
        WriteAsset("Resources/Prefabs/FTUE/Line.prefab.json", R"({"id": 1, "name": "GuideLine",
            "components": [{"type": "FTUEDashLine", "fields": {"m_lineRenderer": {"ref": 2, "component": "LineRenderer"}}}],
            "children": [{"id": 2, "name": "Line", "components": [{"type": "LineRenderer"}]}]})");
        WriteAsset("Resources/Prefabs/FTUE/Manager.prefab.json", R"({"id": 1, "name": "FTUEManager",
            "components": [{"type": "FTUEManager", "fields": {"m_ftueDashLineTemplate": {"asset": "Prefabs/FTUE/Line"}}}]})");
        WriteAsset("Resources/Prefabs/Stage.prefab.json", R"({"id": 1, "name": "Stage", "components": [
            {"type": "LevelController", "fields": {"m_newBaseTarget": {"ref": 2, "component": "Transform"},
                "m_shopStationTarget": {"ref": 3, "component": "Transform"},
                "m_furnaceTarget": {"ref": 4, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "NewBase", "transform": {"position": [0, 20, 0]}},
                         {"id": 3, "name": "ShopTarget", "transform": {"position": [10, 0, 0]}},
                         {"id": 4, "name": "FurnaceTarget", "transform": {"position": [-10, 0, 0]}}]})");
        // When a manager already exists, that one stays FTUEManager::Instance(), and the one made
        // and returned here is not the active one. A test that made its own manager first should
        // go on using it and call this for the stage alone.
        auto* guides = engine::Instantiate(engine::Resources::Load<FTUEManager>("Prefabs/FTUE/Manager"));
        // The stage is made after the manager, and the frame below runs with both in place.
        // Loading it as a Transform is enough, since the tests need only its object.
        m_stage = engine::Instantiate(engine::Resources::Load<engine::Transform>("Prefabs/Stage"));
        Step();
        return guides;
    }

    int64_t Coins() { return m_bank->Money("coin"); }
    // Replaces the total instead of adding to it, so a test can also lower the coins with it.
    void SetCoins(int64_t coins) { m_bank->OverrideMoney(coins, "coin"); }
    static int Level(const std::string& key) { return UpgradeManager::Instance()->GetLevel(key); }

    engine::Canvas* m_canvas = nullptr;
    engine::Transform* m_stage = nullptr;
    LocalBank* m_bank = nullptr;
    // The default initialisers of the members run before the constructor body, so Boot can already
    // hand these two objects to the facade. Sharing them keeps them within reach of the tests.
    std::shared_ptr<FixedProgress> m_progress = std::make_shared<FixedProgress>();
    std::shared_ptr<RecordingAnalytics> m_analytics = std::make_shared<RecordingAnalytics>();

private:
    // Works from the bottom up: the save manager gets its hook, the UI interface its canvas,
    // CoreUI the interface, and only then does the facade receive them all. Giving the facade its
    // services earlier would hand it parts that are not initialised.
    void Boot() {
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        // Keeps the object with the save hook alive across a scene load, since the save manager
        // goes on using it.
        engine::Object::DontDestroyOnLoad(boot);
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_ui = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
        m_ui->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_ui);
        BNCore::CoreServices services;
        // The save manager belongs to the test world, so the facade only borrows it, whereas
        // coreUI is passed on as a shared pointer.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseGameCoreUmbrella({}, m_progress);
        facade.InitialiseAnalyticsUmbrella(m_analytics);
    }

protected:
    // Protected so that a test can take the canvas away and make popups impossible. The null is
    // set before the constructor body runs, so it does not undo what Boot assigns.
    BNCore::CoreUIInterface* m_ui = nullptr;
};
