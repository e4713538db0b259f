/*
 * Wraps one text label and tolerates its absence.
 */
#include "game/shop/ShopItemInfo.h"

#include "platform/engine/TypeInfo.h"
#include "platform/ui/Text.h"

void ShopItemInfo::Reflect(engine::TypeInfo<ShopItemInfo>& t) {
    t.Field("m_text", &ShopItemInfo::m_text);
}

void ShopItemInfo::SetText(const std::string& text) {
    if (engine::Text* label = m_text.Get()) label->SetText(text);
}

std::string ShopItemInfo::GetText() const {
    const engine::Text* label = m_text.Get();
    // An unset label reads as empty, the same as a label with no text.
    return label ? label->GetText() : std::string();
}
