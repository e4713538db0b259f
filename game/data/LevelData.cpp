/*
 * Maps the two authored fields of a level and rejects a level that the crowd could not be built
 * from. A kill target of 0 is accepted.
 */
#include "game/data/LevelData.h"

#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Texture2D.h"

void LevelData::Reflect(engine::TypeInfo<LevelData>& t) {
    t.Field("zombieKillTarget", &LevelData::zombieKillTarget).Field("levelTexture", &LevelData::levelTexture);
}

void LevelData::OnLoaded() {
    if (zombieKillTarget < 0) {
        throw engine::Error("LevelData: zombieKillTarget must not be negative, found " +
                            std::to_string(zombieKillTarget));
    }
    if (!levelTexture) throw engine::Error("LevelData: levelTexture is missing");
    // Reads through the texture pointer, so it has to stay below the missing-texture check.
    if (levelTexture->GetWidth() <= 0 || levelTexture->GetHeight() <= 0) {
        throw engine::Error("LevelData: levelTexture has no pixels");
    }
}
