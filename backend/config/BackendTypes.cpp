/*
 * Registers the backend's data asset and its callback dispatcher with the engine's TypeRegistry in
 * a single call.
 */
#include "backend/config/BackendTypes.h"

#include "backend/config/ServerAddressesData.h"
#include "backend/transport/ResponseCallbackDispatcher.h"
#include "platform/engine/TypeRegistry.h"

namespace BNServer {

void RegisterBackendTypes() {
    engine::TypeRegistry::Register<ServerAddressesData>();
    engine::TypeRegistry::Register<HTTP::ResponseCallbackDispatcher>();
}

}  // namespace BNServer
