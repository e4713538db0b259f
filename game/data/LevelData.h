#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/Asset.h"

namespace engine {
class Texture2D;
template <class T>
class TypeInfo;
}  // namespace engine

// One level's play data, held as the custom data of the level's entry in the scene lists.
// Authored as {"type": "LevelData", "fields": {"zombieKillTarget": 40,
// "levelTexture": {"asset": "Levels/Level1Texture"}}}.
class LevelData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<LevelData>& t);

    // A negative kill target, or a missing or empty texture, fails the load with the file named:
    // the crowd reads every zombie's type from the texture's pixels.
    void OnLoaded() override;

    // Zombies to kill in the level before its end gates open.
    int32_t zombieKillTarget = 0;
    // Red, green and blue weight zombie types 0, 1 and 2 over the level's zombie areas.
    std::shared_ptr<engine::Texture2D> levelTexture;
};
