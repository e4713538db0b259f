/*
 * Picks an authored palette by level index, wrapping in both directions over the reflected list.
 */
#include "framework/extensions/SimplePaletteManager.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SimplePaletteScriptable::Reflect(engine::TypeInfo<SimplePaletteScriptable>&) {}

void SimplePaletteManager::Reflect(engine::TypeInfo<SimplePaletteManager>& t) {
    t.Field("m_palettes", &SimplePaletteManager::m_palettes);
}

std::shared_ptr<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    const int count = static_cast<int>(m_palettes.size());
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return nullptr;
    // % keeps the dividend's sign; with 3 palettes, -1 becomes (-1 + 3) % 3 = 2.
    const int index = ((levelIndex % count) + count) % count;
    return m_palettes[static_cast<size_t>(index)];
}

}  // namespace BNGameplay
