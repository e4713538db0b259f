#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "backend/mapping/ServerObjectBase.h"
#include "backend/mapping/ServerObjectMappings.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNServer {

// Backend type names ("object_type" of a document) to record classes, in registration order. The
// registrations belong to the run, so they live in the current world (a test's world starts
// empty). Main thread only.
class ServerObjectFactory {
public:
    // Binds name to T unless the name is already registered (the first registration of a name
    // wins); builds T's mapping table.
    template <class T>
    static void RegisterType(const std::string& name) {
        ServerObjectMappings::For<T>();
        Register(
            name, std::type_index(typeid(T)),
            [] { return std::shared_ptr<ServerObjectBase>(std::make_shared<T>()); },
            [](const ServerObjectBase& record) { return dynamic_cast<const T*>(&record) != nullptr; });
    }

    // A new record of the class registered under name; none for an unknown name.
    static std::shared_ptr<ServerObjectBase> CreateInstance(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // The first name registered for exactly that class.
    static std::optional<std::string> GetObjectType(std::type_index recordClass);
    template <class T>
    static std::optional<std::string> GetObjectType() {
        return GetObjectType(std::type_index(typeid(T)));
    }
    // "is of the class registered under name, or of a class derived from it"; none for an
    // unknown name.
    static std::function<bool(const ServerObjectBase&)> GetClassTest(std::string_view name);
    static std::optional<std::type_index> GetClass(std::string_view name);
    // Registered names in registration order.
    static std::vector<std::string> GetTypeNames();

    // The per-world registry behind the static faces.
    class Registry : public engine::WorldService {
    public:
        explicit Registry(engine::World&) {}
        struct Entry {
            std::string name;
            std::type_index recordClass;
            std::function<std::shared_ptr<ServerObjectBase>()> create;
            std::function<bool(const ServerObjectBase&)> isOfClass;
        };
        std::vector<Entry> m_entries;
    };

private:
    static void Register(const std::string& name, std::type_index recordClass,
                         std::function<std::shared_ptr<ServerObjectBase>()> create,
                         std::function<bool(const ServerObjectBase&)> isOfClass);
};

}  // namespace BNServer
