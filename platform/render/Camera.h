#pragma once
#include <span>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Renderer.h"

namespace engine {

std::span<const EnumName<ClearFlags>> EnumNames(ClearFlags);

// A view of the world into a rectangle of the screen. It looks along its transform's forward (+z)
// with +y up. Viewport coordinates run from (0, 0) at the bottom left of the camera's rectangle to
// (1, 1) at its top right; screen coordinates are pixels from the bottom left of the screen, y up.
// A converted point's z is its distance in front of the camera, along the view direction.
class Camera : public Behaviour {
public:
    static void Reflect(TypeInfo<Camera>& t);

    // The first enabled camera on an active object tagged "MainCamera", in the order cameras were
    // enabled; null when there is none.
    static Camera* GetMain();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> GetAllCameras();

    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // Width over height of the camera's pixel rectangle, unless set.
    float GetAspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = -1.0f; }
    float GetNearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float GetFarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view height in world units, for an orthographic camera.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // The viewport rectangle in normalised screen coordinates.
    Rect GetRect() const { return Rect(m_rect.x, m_rect.y, m_rect.z, m_rect.w); }
    void SetRect(Rect rect) { m_rect = Vector4(rect.x, rect.y, rect.width, rect.height); }
    // The viewport rectangle in screen pixels.
    Rect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // Cameras draw in ascending depth.
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    Color GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    // Bit per layer; -1 draws every layer.
    int GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const { return (m_cullingMask >> layer) & 1; }

    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetCameraToWorldMatrix() const;
    Matrix4x4 GetProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // The pass this camera draws (for the render system).
    CameraView MakeView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    Vector4 m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    ClearFlags m_clearFlags = ClearFlags::SolidColor;
    Color m_backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int m_cullingMask = -1;
    float m_aspect = -1.0f;
};

}  // namespace engine
