#pragma once

namespace engine {

// Registers the UI module's component types (RectTransform, Canvas, CanvasScaler, CanvasGroup,
// Image, RawImage, Text, NonDrawingGraphic, Selectable, Button, the layout groups) and the loader
// of ".ttf" fonts (Font assets). Idempotent.
void RegisterUiTypes();

}  // namespace engine
