/*
 * Holds the mapping tables in one process-wide map guarded by a mutex. GetOrBuild fills a table on
 * the first request for its class, while the other lookups only find tables already built. The
 * lock covers the map alone: a finished table no longer changes, so it is read through the
 * returned reference or pointer without locking.
 */
#include "backend/mapping/ServerObjectMappings.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace BNServer {

namespace {
struct Tables {
    std::mutex lock;
    std::unordered_map<std::type_index, std::unique_ptr<RecordMapping>> byClass;
};

Tables& AllTables() {
    // A function-local static is built on first use, and the language makes that thread-safe, so
    // even a call during static initialisation finds the map ready.
    static Tables tables;
    return tables;
}
}  // namespace

const RecordMapping& ServerObjectMappings::GetOrBuild(std::type_index recordClass,
                                                      const std::function<void(RecordMapping&)>& fill) {
    Tables& tables = AllTables();
    const std::lock_guard<std::mutex> guard(tables.lock);
    auto& slot = tables.byClass[recordClass];
    if (!slot) {
        // Filling a table never asks for another class's table (nested classes are looked up when
        // first read), so holding the lock here cannot deadlock.
        auto table = std::make_unique<RecordMapping>();
        fill(*table);
        // Stored only once filled: if fill throws, the slot stays null and the next request builds
        // the table again.
        slot = std::move(table);
    }
    return *slot;
}

const RecordMapping* ServerObjectMappings::Find(std::type_index recordClass) {
    Tables& tables = AllTables();
    const std::lock_guard<std::mutex> guard(tables.lock);
    const auto it = tables.byClass.find(recordClass);
    return it == tables.byClass.end() ? nullptr : it->second.get();
}

std::vector<std::string> ServerObjectMappings::GetKeys(std::type_index recordClass) {
    const RecordMapping* table = Find(recordClass);
    return table != nullptr ? table->GetKeys() : std::vector<std::string>{};
}

bool ServerObjectMappings::GetUploadable(std::type_index recordClass, std::string_view key) {
    const RecordMapping* table = Find(recordClass);
    return table != nullptr && table->GetUploadable(key);
}

}  // namespace BNServer
