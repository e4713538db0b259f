#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/OpenSchema.h"

namespace BNAnalytics {

// A named open event with up to five indexed parameters per value type ("generic_0_int" ...), for
// game code that needs no event class of its own. Its join key is its name unless set otherwise.
class GenericEvent : public OpenSchema {
public:
    static constexpr int GENERIC_PARAMETER_COUNT = 5;

    // No name (the form the manager makes when joining).
    GenericEvent() = default;
    explicit GenericEvent(std::string eventName);

    // Sets the name, and the join key too while that is still empty.
    void SetEventName(std::string eventName);
    void SetUniqueKeyForJoin(std::string key) { m_uniqueKeyForJoin = std::move(key); }
    std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    // Generic parameter `index` of the type; an index outside 0-4 changes nothing (logged).
    void SetStringParam(int index, std::string value);
    void SetIntParam(int index, int32_t value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    template <class T>
    void SetGenericParam(int index, T value);

    std::string m_uniqueKeyForJoin;
};

}  // namespace BNAnalytics
