#pragma once

// Registers the camera components (manager, authored set-ups, billboards).
void RegisterCameraTypes();
