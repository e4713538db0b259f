/*
 * Binds CurrencyData's members to the field names its records use.
 */
#include "economy/bank/CurrencyData.h"

#include "platform/engine/TypeInfo.h"

void CurrencyData::Reflect(engine::TypeInfo<CurrencyData>& t) {
    t.Field("id", &CurrencyData::id).Field("value", &CurrencyData::value);
}
