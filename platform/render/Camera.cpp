/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport and screen space. Enabled cameras register with the world's RenderSystem, which is also
 * where the static lookups find them. World and screen conversions are chained through viewport
 * space, and MakeView gathers the matrices, rectangle and clear settings for one pass. Nothing is
 * cached here, so a changed setting or screen size shows in the next call.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
constexpr EnumName<ClearFlags> CLEAR_NAMES[] = {
    {ClearFlags::SolidColor, "SolidColor"}, {ClearFlags::Depth, "Depth"}, {ClearFlags::Nothing, "Nothing"}};
}  // namespace

std::span<const EnumName<ClearFlags>> EnumNames(ClearFlags) {
    return CLEAR_NAMES;
}

// The aspect override is not listed, so it is not reflected as a field.
void Camera::Reflect(TypeInfo<Camera>& t) {
    t.Field("m_fieldOfView", &Camera::m_fieldOfView)
        .Field("m_nearClipPlane", &Camera::m_nearClipPlane)
        .Field("m_farClipPlane", &Camera::m_farClipPlane)
        .Field("m_orthographic", &Camera::m_orthographic)
        .Field("m_orthographicSize", &Camera::m_orthographicSize)
        .Field("m_rect", &Camera::m_rect)
        .Field("m_depth", &Camera::m_depth)
        .Field("m_clearFlags", &Camera::m_clearFlags)
        .Field("m_backgroundColor", &Camera::m_backgroundColor)
        .Field("m_cullingMask", &Camera::m_cullingMask);
}

// Also null when there is no current world or it has no render system.
Camera* Camera::GetMain() {
    World* world = World::Current();
    RenderSystem* system = world ? world->FindService<RenderSystem>() : nullptr;
    if (!system) return nullptr;
    for (Camera* camera : system->Cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::GetAllCameras() {
    World* world = World::Current();
    RenderSystem* system = world ? world->FindService<RenderSystem>() : nullptr;
    return system ? system->Cameras() : std::vector<Camera*>();
}

void Camera::OnEnable() {
    GetWorld()->Service<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    // Uses the lookup that may give null, so disabling still works when the world has no render
    // system.
    if (auto* system = GetWorld()->FindService<RenderSystem>()) system->RemoveCamera(this);
}

Rect Camera::GetPixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // The rectangle is clipped to the screen.
    const float x0 = Mathf::Clamp01(m_rect.x), y0 = Mathf::Clamp01(m_rect.y);
    // The far edges are clamped, not the size. With x = -0.25 and width 1 on an 800 pixel screen,
    // the edges are 0 and 0.75, giving 600 pixels from 0.
    const float x1 = Mathf::Clamp01(m_rect.x + m_rect.z), y1 = Mathf::Clamp01(m_rect.y + m_rect.w);
    return Rect(x0 * width, y0 * height, std::max(0.0f, x1 - x0) * width, std::max(0.0f, y1 - y0) * height);
}

int Camera::GetPixelWidth() const {
    return static_cast<int>(std::lround(GetPixelRect().width));
}

int Camera::GetPixelHeight() const {
    return static_cast<int>(std::lround(GetPixelRect().height));
}

float Camera::GetAspect() const {
    // Zero or less means no override; ResetAspect stores -1. A rectangle without height falls back
    // to 1 instead of dividing by zero.
    if (m_aspect > 0.0f) return m_aspect;
    const Rect pixels = GetPixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::GetCameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // Unit scale on purpose: the scale of the camera's object must not stretch the view.
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::one);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    return GetCameraToWorldMatrix().Inverse();
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (m_orthographic) {
        // The size is half the height: size 5 with aspect 2 shows x from -10 to 10 and y from -5
        // to 5.
        const float h = m_orthographicSize, w = h * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, m_nearClipPlane, m_farClipPlane);
    }
    return Matrix4x4::Perspective(m_fieldOfView, aspect, m_nearClipPlane, m_farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = GetWorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = GetProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // Keeps the division finite for a point whose clip w is zero or nearly so, such as one in the
    // camera's own plane under perspective.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Returns the view-space z and not the clip depth, because ViewportToWorldPoint needs that
    // distance to undo the projection.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    const float aspect = GetAspect();
    Vector3 view;
    if (m_orthographic) {
        view = {ndcX * m_orthographicSize * aspect, ndcY * m_orthographicSize, viewport.z};
    } else {
        // Half the view height at the asked distance: 60 degrees at z = 10 gives tan(30) * 10,
        // about 5.77. At z = 0 it is zero, so all viewport points give the camera's position.
        const float halfHeight = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
        view = {ndcX * halfHeight * aspect, ndcY * halfHeight, viewport.z};
    }
    return GetCameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = GetPixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = GetPixelRect();
    // An axis with no pixels yields 0 instead of a division by zero.
    return {pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
            pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

CameraView Camera::MakeView() const {
    CameraView view;
    view.pixelRect = GetPixelRect();
    view.view = GetWorldToCameraMatrix();
    view.projection = GetProjectionMatrix();
    // Projection on the left, so that a point goes through the view matrix first.
    view.viewProjection = view.projection * view.view;
    view.position = GetTransform()->GetPosition();
    view.clearFlags = m_clearFlags;
    view.background = m_backgroundColor;
    return view;
}

}  // namespace engine
