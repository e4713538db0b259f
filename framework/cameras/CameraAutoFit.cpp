/*
 * Fits the viewport of the camera on the same object once, in Start; a later change of screen size
 * does not run the calculation again.
 */
#include "framework/cameras/CameraAutoFit.h"

#include "framework/cameras/CameraUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace BNGameplay {

// Nothing to author: the target shape is a constant of CameraAutoFitMath.
void CameraAutoFit::Reflect(engine::TypeInfo<CameraAutoFit>&) {}

void CameraAutoFit::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    float x = 0, y = 0, width = 1, height = 1;
    CameraAutoFitMath::Viewport(engine::Screen::width(), engine::Screen::height(), x, y, width, height);
    camera->SetRect(engine::Rect(x, y, width, height));
}

}  // namespace BNGameplay
