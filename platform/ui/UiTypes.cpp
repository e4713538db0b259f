/*
 * Makes the UI components known to the type registry and teaches the resource cache to turn ".ttf"
 * bytes into a Font, all in one call. Code that looks these types up or loads such a font has to
 * come after it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/engine/ResourceCache.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Font.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/NonDrawingGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<NonDrawingGraphic>();
    TypeRegistry::Register<Selectable>();
    TypeRegistry::Register<Button>();
    // HorizontalOrVerticalLayoutGroup, the base of VerticalLayoutGroup, has no line of its own
    // here: its fields reach VerticalLayoutGroup through Inherit in that class's Reflect.
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>();
    ResourceCache::RegisterLoader(".ttf", [](const std::string& file, const std::vector<uint8_t>& bytes) {
        // Naming shared_ptr<Asset> fixes the lambda's return type, which would otherwise be
        // deduced as shared_ptr<Font>.
        return std::shared_ptr<Asset>(std::make_shared<Font>(file, bytes));
    });
}

}  // namespace engine
