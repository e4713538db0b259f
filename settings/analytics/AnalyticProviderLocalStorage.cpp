/*
 * Keeps event tables in numbered save-data pages, with a separate count that says which pages are
 * valid. The constructor loads the count, SaveEvents appends from it, and ReadAndClear drains
 * pages 0 to count - 1.
 */
#include "settings/analytics/AnalyticProviderLocalStorage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/json/JsonSerializer.h"
#include "core/json/JsonValue.h"
#include "core/save/BucketAnalyticsProviderLocalStorage.h"

namespace BNAnalytics {

namespace {

using Bucket = BNCore::BucketAnalyticsProviderLocalStorage;

BNCore::CoreAccess* Core() {
    return BNCore::Umbrella::Instance().Core();
}

}  // namespace

AnalyticProviderLocalStorage::AnalyticProviderLocalStorage() {
    // Without a core the count stays 0; a negative stored count is also treated as 0.
    if (BNCore::CoreAccess* core = Core()) m_numPages = std::max(0, core->GetInt(Bucket::ITEM_COUNT, 0));
}

std::vector<BNCore::JsonObject> AnalyticProviderLocalStorage::ReadAndClear() {
    std::vector<BNCore::JsonObject> tables;
    BNCore::CoreAccess* core = Core();
    if (!core || m_numPages <= 0) return tables;
    for (int32_t page = 0; page < m_numPages; ++page) {
        const std::string text = core->GetString(Bucket::ITEM_JSON, "", std::to_string(page));
        std::optional<BNCore::JsonValue> value = BNCore::JsonSerializer::JsonDecode(text);
        // An unreadable page is skipped, so one bad page does not lose the rest.
        if (!value || !value->IsObject() || value->AsObject().Empty()) continue;
        tables.push_back(std::move(value->AsObject()));
    }
    // Only the count is reset. Old page texts remain but are no longer reachable, and later saves
    // overwrite them from page 0.
    m_numPages = 0;
    core->SetInt(Bucket::ITEM_COUNT, 0);
    return tables;
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<BNCore::JsonObject>& events) {
    BNCore::CoreAccess* core = Core();
    if (!core) return;
    for (const BNCore::JsonObject& table : events) {
        std::optional<std::string> text = BNCore::JsonSerializer::JsonEncode(table);
        // A table that cannot be encoded takes no page number, so pages stay contiguous.
        if (!text) continue;
        core->SetString(Bucket::ITEM_JSON, *text, std::to_string(m_numPages));
        ++m_numPages;
    }
    core->SetInt(Bucket::ITEM_COUNT, m_numPages);
}

}  // namespace BNAnalytics
