#pragma once

namespace engine {

// Registers the virtual-camera module's component types (VirtualCamera, CameraBrain) so scene
// files can author them. Idempotent.
void RegisterVcamTypes();

}  // namespace engine
