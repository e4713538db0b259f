/*
 * Builds the small economy that the screen and item button tests share, from JSON assets written
 * at run time and loaded through the normal resource path. The constructor registers the types,
 * writes the assets and creates the bank and the store; a test then calls MakeScreen, which needs
 * that store in place. The remaining helpers read the result back from the scene by child name or
 * item id, so the names in the screen template and in the helpers must stay in step.
 */
#pragma once
#include <string>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/LocalBank.h"
#include "economy/customisation/CustomisationTypes.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/customisationscreen/CustomisationScreenTypes.h"
#include "economy/customisationscreen/ObjectCustomisationScreen.h"
#include "economy/customisationscreen/ObjectCustomisationUIItem.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

// A store with the category "hats" (random unlocks at 100, then 250; three random-unlock items and
// one priced at 40) and the multi-equip category "pins" (one item priced at 60), a bank, and the
// customisation screen made from a template written here.
class ScreenTestWorld : public EconomyTestWorld {
protected:
    // The assets name their types as strings, so the types are registered before anything is
    // loaded, and the assets are written before the store that refers to them.
    ScreenTestWorld() {
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        RegisterCustomisationTypes();
        RegisterCustomisationScreenTypes();
        // The two prices belong to the first and second random unlock in this category.
        WriteAsset("Resources/Custom/Hats.asset.json", R"({"type": "ObjectCustomisationCategoryData",
            "fields": {"clientID": "hats", "displayText": "Hats", "randomUnlockPrices": [100, 250]}})");
        // Pins has no random unlock prices, so its random unlock can never be afforded.
        WriteAsset("Resources/Custom/Pins.asset.json", R"({"type": "ObjectCustomisationCategoryData",
            "fields": {"clientID": "pins", "multiEquipInSameCategory": true}})");
        // The id is also the file name: "cap" becomes Resources/Custom/cap.asset.json and is
        // loaded as "Custom/cap". The item order in the store must use the same spelling, in lower
        // case here but not for Top and Pin. These items set no price, which then reads as 0.
        for (const char* id : {"cap", "beret", "fez"})
            WriteAsset(std::string("Resources/Custom/") + id + ".asset.json",
                       std::string(R"({"type": "ObjectCustomisationItemData", "fields": {"clientID": ")") +
                           id + R"(", "category": {"asset": "Custom/Hats"}, "isRandomUnlock": true}})");
        WriteAsset("Resources/Custom/Top.asset.json", R"({"type": "ObjectCustomisationItemData", "fields": {
            "clientID": "top", "category": {"asset": "Custom/Hats"}, "price": 40}})");
        WriteAsset("Resources/Custom/Pin.asset.json", R"({"type": "ObjectCustomisationItemData", "fields": {
            "clientID": "pin", "category": {"asset": "Custom/Pins"}, "price": 60}})");
        // The order matters to the tests: Hats comes first and opens by default, and Pins is
        // reached as Categories()[1].
        WriteAsset("Resources/Prefabs/Store.prefab.json", R"({"id": 1, "name": "Store", "components": [
            {"type": "ObjectCustomisationManager", "fields": {
                "m_categoryOrder": [{"asset": "Custom/Hats"}, {"asset": "Custom/Pins"}],
                "m_itemsOrder": [{"asset": "Custom/cap"}, {"asset": "Custom/beret"}, {"asset": "Custom/Top"},
                                 {"asset": "Custom/fez"}, {"asset": "Custom/Pin"}]}}]})");
        // Bank and store both exist and have had one step before a test makes its screen.
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        m_store = engine::Instantiate(engine::Resources::Load<ObjectCustomisationManager>("Prefabs/Store"));
        Step();
        // Tests compare this pointer with the category data of a tab, which works because a loaded
        // asset is cached and shared with the store.
        m_hats = engine::Resources::Load<ObjectCustomisationCategoryData>("Custom/Hats");
    }

    // The screen template; `fields` adds fields of the screen component.
    ObjectCustomisationScreen* MakeScreen(const std::string& fields = "") {
        // Each screen its own template: a loaded template stays cached for the world.
        const std::string path = "Prefabs/CustomScreen" + std::to_string(m_screens++);
        // Each "ref" points to the object with that "id" in this same template. Objects 10 and 20
        // are inactive and serve as the patterns for tabs and item buttons. The text in `fields`
        // is pasted right after the last field, so it must begin with a comma, as in `,
        // "m_minButtonsAvailable": 3`.
        WriteAsset("Resources/" + path + ".prefab.json", std::string(R"({"id": 1, "name": "Screen",
            "components": [{"type": "ObjectCustomisationScreen", "fields": {
                "m_upgradeTabsRoot": {"ref": 2, "component": "Transform"},
                "m_upgradePanelsRoot": {"ref": 3, "component": "Transform"},
                "m_tabPrefab": {"ref": 10}, "m_buttonPrefab": {"ref": 20}, "m_inputBlocker": {"ref": 4},
                "m_unlockRandomText": {"ref": 6, "component": "Text"},
                "m_unlockRandomButton": {"ref": 5, "component": "Button"})") +
                                                             fields + R"(}}],
            "children": [
                {"id": 2, "name": "Tabs"}, {"id": 3, "name": "Panel"}, {"id": 4, "name": "Blocker"},
                {"id": 5, "name": "Random", "components": [{"type": "Button", "fields": {"m_onClick": [
                    {"target": {"ref": 1, "component": "ObjectCustomisationScreen"}, "method": "UnlockRandomPressed"}]}}],
                 "children": [{"id": 6, "name": "Price", "components": [{"type": "Text"}]}]},
                {"id": 10, "name": "Tab", "active": false, "components": [{"type": "Button"},
                    {"type": "ObjectCustomisationCategoryUIItem", "fields": {"m_displayText": {"ref": 11, "component": "Text"}}},
                    {"type": "TabNotificationAlert", "fields": {"m_notificationAlert": {"ref": 12},
                        "m_objectCustomisationCategoryUIItem": {"ref": 10, "component": "ObjectCustomisationCategoryUIItem"}}}],
                 "children": [{"id": 11, "name": "Label", "components": [{"type": "Text"}]}, {"id": 12, "name": "Badge"}]},
                {"id": 20, "name": "Item", "active": false, "components": [{"type": "Button", "fields": {"m_onClick": [
                        {"target": {"ref": 20, "component": "ObjectCustomisationUIItem"}, "method": "OnButtonPressed"}]}},
                    {"type": "ObjectCustomisationUIItem", "fields": {"m_mainButton": {"ref": 20, "component": "Button"},
                        "m_price": {"ref": 21, "component": "Text"}, "m_unlockTextFormat": "Level"}}],
                 "children": [{"id": 21, "name": "Price", "components": [{"type": "Text"}]}]}]})");
        engine::GameObject* screen = engine::Instantiate(engine::Resources::Load<engine::GameObject>(path));
        // Tests read the tabs and buttons as soon as this returns, so the new screen gets its
        // first frame here.
        Step();
        return screen->GetComponent<ObjectCustomisationScreen>();
    }

    // Looks at direct children only and returns the first match, so deeper objects need chained
    // calls, as in RandomPrice. Inactive children are found too, which the badge and blocker
    // checks rely on. A missing name gives null, and the callers use the result unchecked.
    static engine::GameObject* Child(engine::GameObject* object, const std::string& name) {
        for (int i = 0; i < object->GetTransform()->GetChildCount(); ++i) {
            engine::GameObject* child = object->GetTransform()->GetChild(i)->GetGameObject();
            if (child->GetName() == name) return child;
        }
        return nullptr;
    }
    // Reads the label under the random button, object 6 in the template. This price is the bare
    // number, "100", while an item's own price carries a currency sign, "$40".
    std::string RandomPrice(ObjectCustomisationScreen* screen) {
        return Child(Child(screen->GetGameObject(), "Random"), "Price")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    bool RandomShown(ObjectCustomisationScreen* screen) {
        return Child(screen->GetGameObject(), "Random")->IsActiveSelf();
    }
    // The blocker's own active flag is the sign that input is held back, during the roulette as
    // well as after an item press.
    bool Blocked(ObjectCustomisationScreen* screen) {
        return Child(screen->GetGameObject(), "Blocker")->IsActiveSelf();
    }
    // Searches the buttons of the selected category only, so "pin" gives null until the Pins tab
    // is pressed. Empty handles in the list are skipped before their item is read.
    ObjectCustomisationUIItem* ButtonOf(ObjectCustomisationScreen* screen, const std::string& id) {
        for (const auto& button : screen->SpawnedButtons())
            if (button && button->CustomisationItemData()->clientID == id) return button.Get();
        return nullptr;
    }
    // The count is stored per category under its client id and reads 0 while nothing has been
    // saved. It also picks the next random price, so setting it to 0 starts the prices over.
    int Bought() const { return Brenlo::GetInt(ObjectCustomisationManager::RANDOM_UNLOCK_INDEX, 0, "hats"); }
    // Steps until the roulette (3 passes, 0.06 s steps) has surely ended.
    void RunRoulette() { Step(150, 1.0 / 60.0); }

    LocalBank* m_bank = nullptr;
    ObjectCustomisationManager* m_store = nullptr;
    std::shared_ptr<ObjectCustomisationCategoryData> m_hats;

private:
    // Numbers the templates so that a second MakeScreen in one test gets its own path and not the
    // cached first template.
    int m_screens = 0;
};
