#pragma once

namespace engine {

// Registers the UI module's component types (RectTransform, Canvas, CanvasScaler, CanvasGroup,
// Image, RawImage, Text, NonDrawingGraphic, Selectable, Button, the layout groups) and the Font
// asset with its ".ttf" loader. Idempotent.
void RegisterUiTypes();

}  // namespace engine
