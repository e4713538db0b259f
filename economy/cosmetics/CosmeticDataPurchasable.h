#pragma once
#include <cstdint>

#include "economy/cosmetics/CosmeticData.h"

namespace engine {
template <class T>
class TypeInfo;
}

// A cosmetic that is bought rather than given; the remote settings set its price. Never offered as a
// free unlock.
class CosmeticDataPurchasable : public CosmeticData {
public:
    static void Reflect(engine::TypeInfo<CosmeticDataPurchasable>& t);

    int32_t price = 0;
};
