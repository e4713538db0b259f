/*
 * Gives the backend code one shared protected store per world, reached through Current and opened
 * by the first Store call.
 */
#include "backend/requests/SecretStorage.h"

#include "platform/engine/World.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/ProtectedStore.h"

namespace BNServer {

SecretStorage::SecretStorage(engine::World&) {}
// Defined here because deleting the unique_ptr's ProtectedStore needs its complete type, which the
// header only forward-declares.
SecretStorage::~SecretStorage() = default;

SecretStorage& SecretStorage::Current() {
    return engine::World::Require().Service<SecretStorage>();
}

engine::ProtectedStore& SecretStorage::Store() {
    if (!m_store) {
        m_store = std::make_unique<engine::ProtectedStore>(engine::DataPaths::PersistentDataPath() + "/" +
                                                           FILE_NAME);
    }
    return *m_store;
}

}  // namespace BNServer
