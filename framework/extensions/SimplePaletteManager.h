#pragma once
#include <memory>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// An authored palette (a data asset with no fields of its own; projects derive their colours).
class SimplePaletteScriptable : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<SimplePaletteScriptable>& t);
};

// Hands out the authored palettes by level, cycling through them.
class SimplePaletteManager : public BNCore::MonoSingleton<SimplePaletteManager> {
public:
    static void Reflect(engine::TypeInfo<SimplePaletteManager>& t);

    // The palette at levelIndex modulo the number of palettes (a negative index counts back from
    // the end); none when there are no palettes.
    std::shared_ptr<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes;

protected:
    void Init() override {}
};

}  // namespace BNGameplay
