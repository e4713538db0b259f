#pragma once

namespace BNServer {

// Registers the backend client's component and data-asset types (the backend addresses asset).
void RegisterBackendTypes();

}  // namespace BNServer
