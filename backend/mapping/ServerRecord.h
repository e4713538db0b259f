#pragma once
#include <memory>
#include <typeindex>

#include "backend/mapping/ServerObjectBase.h"
#include "backend/mapping/ServerObjectMappings.h"

namespace BNServer {

// Gives a record class its identity: its mapping table (from its static AddMappings), its class
// and a factory of empty records of it. Every record class derives through it:
//
//     class Bank : public ServerRecord<Bank, ServerObjectDocument> {
//     public:
//         static void AddMappings(MappingBuilder<Bank>& m);
//         std::map<std::string, int32_t> balances;
//     };
template <class Derived, class Base = ServerObjectBase>
class ServerRecord : public Base {
public:
    const RecordMapping& GetMapping() const override { return ServerObjectMappings::For<Derived>(); }
    std::type_index GetClass() const override { return std::type_index(typeid(Derived)); }
    std::shared_ptr<ServerObjectBase> CreateEmpty() const override { return std::make_shared<Derived>(); }
};

}  // namespace BNServer
