#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

// An authored record naming one currency of the bank.
// Authored as {"type": "CurrencyData", "fields": {"id": "coins", "value": 1}}.
class CurrencyData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<CurrencyData>& t);

    // The currency id under which the bank keeps this currency's balance.
    std::string id;
    // The worth of one unit, as the record's user defines it.
    int32_t value = 0;
};
