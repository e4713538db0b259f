#pragma once
#include <cstdint>
#include <vector>

#include "core/json/JsonObject.h"

namespace BNAnalytics {

// Event tables that earlier versions stored in the save data, one page per table ("item_json"
// followed by the page number from 0, counted by "item_count"). They travel with the first batch
// sent in the live environment and are cleared then.
class AnalyticProviderLocalStorage {
public:
    // Reads the page count from the save data.
    AnalyticProviderLocalStorage();

    int32_t NumPages() const { return m_numPages; }
    // The stored tables in page order (pages that do not hold a non-empty table are skipped); the
    // page count is set to 0 afterwards.
    std::vector<BNCore::JsonObject> ReadAndClear();
    // Stores each table as the next page, then the count.
    void SaveEvents(const std::vector<BNCore::JsonObject>& events);

private:
    int32_t m_numPages = 0;
};

}  // namespace BNAnalytics
