/*
 * Keeps the template's own body text unless Init is given a non-empty replacement.
 */
#include "core/ui/PopUpInfo.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void PopUpInfo::Reflect(engine::TypeInfo<PopUpInfo>& t) {
    // Both ways to close are callable by name; Close on its own does not mark a close type.
    t.Field("m_bodyText", &PopUpInfo::m_bodyText)
        .Method("OnClosedPopUpPressed", &PopUpInfo::OnClosedPopUpPressed)
        .Method("Close", &PopUpInfo::Close);
}

void PopUpInfo::Init(const std::optional<std::string>& bodyTextOverride) {
    if (!bodyTextOverride || bodyTextOverride->empty()) return;
    if (engine::Text* text = m_bodyText.Get()) text->SetText(*bodyTextOverride);
}

}  // namespace BNCore
