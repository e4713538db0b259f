/*
 * Ties a canvas to the world's UI services and works out its size and scale. Waking ensures a rect
 * transform and the two services, enabling registers the canvas for drawing, and disabling takes
 * it out again. Size and scale depend on whether a canvas sits above: a root derives them from the
 * screen and its scaler, a nested one takes the root's scale and its own rectangle.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/input/ScreenState.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

std::span<const EnumName<RenderMode>> EnumNames(RenderMode) {
    static constexpr EnumName<RenderMode> NAMES[] = {
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"},
    };
    return NAMES;
}

void Canvas::Reflect(TypeInfo<Canvas>& t) {
    t.Field("m_renderMode", &Canvas::m_renderMode).Field("m_sortingOrder", &Canvas::m_sortingOrder);
}

void Canvas::Awake() {
    RectTransform::Ensure(*GetGameObject());
    // The first canvas brings the UI's drawing and pointer dispatch into the world.
    GetWorld()->Service<UiSystem>();
    GetWorld()->Service<EventSystem>();
}

void Canvas::OnEnable() {
    GetWorld()->Service<UiSystem>().Register(this);
    GetRectTransform().Refresh();
}

void Canvas::OnDisable() {
    // Looked up with a null check, unlike in OnEnable: with no UI system present there is nothing
    // to unregister from.
    if (auto* ui = GetWorld()->FindService<UiSystem>()) ui->Unregister(this);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform()->GetParent();
    return !parent || !parent->GetGameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::GetRootCanvas() const {
    // The walk does not stop at the first canvas found; each higher one replaces the last, so the
    // topmost remains.
    Canvas* root = GetGameObject()->GetComponent<Canvas>();
    for (const Transform* t = GetTransform()->GetParent(); t; t = t->GetParent()) {
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Vector2 Canvas::GetPixelSize() const {
    World* world = GetWorld();
    if (!world)
        return {static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
    const ScreenState& screen = world->Service<ScreenState>();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::GetScaleFactor() const {
    // The topmost canvas has none above it, so this call goes one level deep and then reads that
    // canvas's scaler.
    if (!IsRootCanvas()) return GetRootCanvas()->GetScaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1.0f;
    return scaler->ComputeScaleFactor(GetPixelSize());
}

Vector2 Canvas::GetSize() const {
    // For example, 1920x1080 pixels at scale 2 give a root of 960x540 units.
    if (IsRootCanvas()) return GetPixelSize() / GetScaleFactor();
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->GetRect().size() : Vector2();
}

RectTransform& Canvas::GetRectTransform() {
    return RectTransform::Ensure(*GetGameObject());
}

}  // namespace engine
