#pragma once
#include <memory>
#include <string>

#include "platform/engine/WorldService.h"

namespace engine {
class ProtectedStore;
class World;
}  // namespace engine

namespace BNServer {

// The platform's protected storage as the backend client uses it: the owner-only secrets file
// "protected.json" in the persistent data folder, opened on first use. It holds the per-player
// creation key and nothing else of ours; nothing here ever logs or copies a value.
class SecretStorage : public engine::WorldService {
public:
    static constexpr const char* FILE_NAME = "protected.json";
    static constexpr const char* CREATION_KEY = "authCreationKey";

    explicit SecretStorage(engine::World&);
    ~SecretStorage() override;

    static SecretStorage& Current();

    engine::ProtectedStore& Store();

private:
    std::unique_ptr<engine::ProtectedStore> m_store;
};

}  // namespace BNServer
