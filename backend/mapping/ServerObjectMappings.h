#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/RecordMapping.h"

namespace BNServer {

// The mapping tables of every record class, keyed by class, each built on the first use of its
// class and then kept unchanged for the run. Tables are fixed by the code alone (the same in every
// world), and are read from worker threads too, so the registry is process-wide and locked.
class ServerObjectMappings {
public:
    // T's table, filled by T::AddMappings the first time.
    template <class T>
    static const RecordMapping& For() {
        static const RecordMapping& table = GetOrBuild(std::type_index(typeid(T)), [](RecordMapping& fresh) {
            MappingBuilder<T> builder(fresh);
            T::AddMappings(builder);
        });
        return table;
    }

    // The table of a class already seen (For<T> ran for it), else null.
    static const RecordMapping* Find(std::type_index recordClass);
    // A class's keys in declaration order / a key's uploadable flag (empty / false when unknown).
    static std::vector<std::string> GetKeys(std::type_index recordClass);
    static bool GetUploadable(std::type_index recordClass, std::string_view key);

private:
    static const RecordMapping& GetOrBuild(std::type_index recordClass,
                                           const std::function<void(RecordMapping&)>& fill);
};

}  // namespace BNServer
