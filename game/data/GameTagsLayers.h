#pragma once

// Names of the physics layers and object tags the play tests against (assets/Physics/layers.json
// and the templates' "tag" must spell them the same way).
class GameTagsLayers {
public:
    static constexpr const char* LAYER_WORLD = "World";
    static constexpr const char* LAYER_PLAYER = "Player";
    static constexpr const char* LAYER_ENEMY = "Enemy";
    static constexpr const char* LAYER_WEAPON = "Weapon";

    static constexpr const char* TAG_ZOMBIE = "Zombie";
    static constexpr const char* TAG_SHOP_STATION = "ShopStation";
    static constexpr const char* TAG_CURRENCY_EXCHANGE_STATION = "CurrencyExchangeStation";
    static constexpr const char* TAG_CAMP = "Camp";
    static constexpr const char* TAG_GATES = "Gates";
    static constexpr const char* TAG_CURRENCY = "Currency";
};
