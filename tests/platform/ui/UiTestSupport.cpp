/*
 * Builds canvases, rectangles and images for UI tests, feeds them scripted pointer input and reads
 * back what was drawn. Press and Release only add to the input script; the test must step a frame
 * itself, while Tap runs two frames of its own.
 */
#include "tests/platform/ui/UiTestSupport.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

using namespace engine;

// Registers the method under its name, so that a binding that names it as text can reach it.
void ClickProbe::Reflect(TypeInfo<ClickProbe>& t) {
    t.Method("Clicked", &ClickProbe::Clicked);
}

void PressProbe::OnPointerDown(const PointerEventData& data) {
    m_events.push_back({true, data.pointerId, data.position, data.pressPosition});
}

void PressProbe::OnPointerUp(const PointerEventData& data) {
    m_events.push_back({false, data.pointerId, data.position, data.pressPosition});
}

UiTest::UiTest() {
    RegisterUiTypes();
    TypeRegistry::Register<ClickProbe>();
}

Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// Anchors and pivot are left at their defaults. The size delta equals the real size only because
// those anchors meet in a point.
RectTransform* UiTest::MakeRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return rect;
}

Image* UiTest::MakeImage(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    RectTransform* rect = MakeRect(name, parent, centre, size);
    return rect->GetGameObject()->AddComponent<Image>();
}

void UiTest::Press(int pointer, Vector2 at) {
    World().Service<InputSystem>().Script().Press(pointer, at);
}

void UiTest::Release(int pointer, Vector2 at) {
    World().Service<InputSystem>().Script().Release(pointer, at);
}

void UiTest::Tap(Vector2 at, int pointer) {
    Press(pointer, at);
    Step();
    Release(pointer, at);
    Step();
}

// Returns a reference into the recording, not a copy, so fetch it again after each Step.
const std::vector<RecordingRenderer::UiRecord>& UiTest::DrawnQuads() {
    return World().Service<RenderSystem>().Recording()->LastFrame().ui;
}

// Taking the minimum and maximum of two opposite corners keeps width and height positive when the
// rectangle is mirrored: corners (300, 100) and (200, 150) give x 200, y 100, 100 wide, 50 high.
// It expects a rectangle that is not rotated.
Rect UiTest::WorldRect(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
    const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}
