#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Named 64-bit counters kept apart from the bank, each in its own preferences entry ("Resource_" and
// the id, as decimal text) outside the save buckets. Every write is stored at once and announced
// through ResourceValueChanged.
//
// An id must be registered before use. An unregistered id is a caller's error: it reads 0, cannot
// afford or buy anything, and a change to it is refused with an error in the log.
class ResourcesManager : public BNCore::MonoSingleton<ResourcesManager> {
public:
    static constexpr const char* PREFS_RESOURCE = "Resource_";

    // Resource id, new value.
    inline static engine::Event<const std::string&, int64_t> ResourceValueChanged;

    static void Reflect(engine::TypeInfo<ResourcesManager>& t);

    // Reads the stored value (0 when absent) into the table and announces it.
    void RegisterResource(const std::string& resourceId);
    bool IsRegistered(const std::string& resourceId) const;
    int64_t GetResource(const std::string& resourceId) const;
    // Adds a signed amount; a sum beyond 64 bits stops at the limit.
    void Add(const std::string& resourceId, int64_t value);
    void OverrideValue(const std::string& resourceId, int64_t newValue);
    // Spends `cost` when the value covers it; a negative cost is refused (it would add).
    bool Purchase(const std::string& resourceId, int64_t cost);
    bool CanAfford(const std::string& resourceId, int64_t cost) const;

protected:
    void Init() override {}

private:
    bool RequireRegistered(const std::string& resourceId, const char* operation) const;
    void Store(const std::string& resourceId, int64_t value);

    std::map<std::string, int64_t> m_resourcesValues;
};
