/*
 * Binds type names to record classes in a list owned by the current world and answers each lookup
 * by scanning that list from the front. Registering requires a world, while the lookups treat an
 * absent world or registry just like an unknown name. A class therefore has to be registered in a
 * world before that world can create it by name.
 */
#include "backend/mapping/ServerObjectFactory.h"

#include "platform/engine/World.h"

namespace BNServer {

namespace {
// Nothing is cached between calls, so each lookup follows whichever world is current.
ServerObjectFactory::Registry* FindRegistry() {
    engine::World* world = engine::World::Current();
    return world != nullptr ? world->FindService<ServerObjectFactory::Registry>() : nullptr;
}
}  // namespace

void ServerObjectFactory::Register(const std::string& name, std::type_index recordClass,
                                   std::function<std::shared_ptr<ServerObjectBase>()> create,
                                   std::function<bool(const ServerObjectBase&)> isOfClass) {
    Registry& registry = engine::World::Require().Service<Registry>();
    for (const Registry::Entry& entry : registry.m_entries) {
        // Only names are compared, so one class may be registered under several. With "a" and then
        // "b" bound to the same class, both create it, but GetObjectType answers "a".
        if (entry.name == name) return;  // the first registration of a name wins
    }
    registry.m_entries.push_back(Registry::Entry{name, recordClass, std::move(create), std::move(isOfClass)});
}

std::shared_ptr<ServerObjectBase> ServerObjectFactory::CreateInstance(std::string_view name) {
    Registry* registry = FindRegistry();
    if (registry == nullptr) return nullptr;
    for (const Registry::Entry& entry : registry->m_entries) {
        if (entry.name == name) return entry.create();
    }
    return nullptr;
}

bool ServerObjectFactory::IsRegistered(std::string_view name) {
    Registry* registry = FindRegistry();
    if (registry == nullptr) return false;
    for (const Registry::Entry& entry : registry->m_entries) {
        if (entry.name == name) return true;
    }
    return false;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index recordClass) {
    Registry* registry = FindRegistry();
    if (registry == nullptr) return std::nullopt;
    for (const Registry::Entry& entry : registry->m_entries) {
        // Exact class only: a derived class that is not registered itself is not found through its
        // base.
        if (entry.recordClass == recordClass) return entry.name;
    }
    return std::nullopt;
}

std::function<bool(const ServerObjectBase&)> ServerObjectFactory::GetClassTest(std::string_view name) {
    if (Registry* registry = FindRegistry()) {
        for (const Registry::Entry& entry : registry->m_entries) {
            // Returned by value, so the caller's test does not depend on the entry staying in the
            // list.
            if (entry.name == name) return entry.isOfClass;
        }
    }
    // An empty function, which throws std::bad_function_call when called, so callers must test it
    // first.
    return {};
}

std::optional<std::type_index> ServerObjectFactory::GetClass(std::string_view name) {
    if (Registry* registry = FindRegistry()) {
        for (const Registry::Entry& entry : registry->m_entries) {
            if (entry.name == name) return entry.recordClass;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ServerObjectFactory::GetTypeNames() {
    std::vector<std::string> names;
    if (Registry* registry = FindRegistry()) {
        for (const Registry::Entry& entry : registry->m_entries) names.push_back(entry.name);
    }
    return names;
}

}  // namespace BNServer
