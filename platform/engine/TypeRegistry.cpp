/*
 * Keeps one mutex-guarded table from type name to record address, shared by adding and finding.
 * Records are not copied, so each must outlive its use through the table.
 */
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <mutex>

#include "platform/engine/Error.h"

namespace engine {

namespace {
std::mutex s_mutex;
std::map<std::string, const TypeRecord*, std::less<>>& Table() {
    static std::map<std::string, const TypeRecord*, std::less<>> table;
    return table;
}
}  // namespace

void TypeRegistry::Add(const TypeRecord& record) {
    std::lock_guard lock(s_mutex);
    auto [it, added] = Table().emplace(record.name, &record);
    // Adding the same record again passes; only a different address under a taken name throws.
    if (!added && it->second != &record) throw Error("two types are registered as '" + record.name + "'");
}

const TypeRecord* TypeRegistry::Find(std::string_view name) {
    std::lock_guard lock(s_mutex);
    const auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

}  // namespace engine
