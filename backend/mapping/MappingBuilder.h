#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "backend/mapping/FieldCodec.h"
#include "backend/mapping/RecordMapping.h"
#include "backend/mapping/ServerObjectBase.h"

namespace BNServer {

// What a record class's AddMappings is given: declares JSON key -> field for the class T.
//
//     static void AddMappings(MappingBuilder<Player>& m) {
//         ServerObjectDocument::AddMappings(m);  // the document keys first
//         m.AddMapping("country", &Player::country);
//     }
//
// The field may be a member of T or of one of its bases; its type must be one of FieldCodec's
// kinds. The first declaration of a key wins.
template <class T>
class MappingBuilder {
public:
    explicit MappingBuilder(RecordMapping& table) : m_table(table) {}

    template <class C, class F>
    MappingBuilder& AddMapping(std::string key, F C::*field, bool uploadable = false) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the record class or a base of it");
        MapObject entry;
        entry.key = std::move(key);
        entry.uploadable = uploadable;
        entry.read = [field](ServerObjectBase& record, const JsonValue& value, bool initEmptyArrays) {
            FieldCodec<F>::ReadField(static_cast<C&>(static_cast<T&>(record)).*field, value, initEmptyArrays);
        };
        entry.write = [field](ServerObjectBase& record, bool onlyUploadable) {
            return FieldCodec<F>::Write(static_cast<C&>(static_cast<T&>(record)).*field, onlyUploadable);
        };
        m_table.Add(std::move(entry));
        return *this;
    }

private:
    RecordMapping& m_table;
};

}  // namespace BNServer
