#pragma once

namespace BNGameplay {

// Registers the camera helpers' components.
void RegisterCamerasTypes();

}  // namespace BNGameplay
