/*
 * Turns an answer's resources, a set of records or a saved id table into ordered hits and helper
 * records. Parsing brings the answer into one standard form, then reads hits, helpers and extra
 * data, putting each record into the cache. m_order keeps the answer's sequence and may name ids
 * without a record, while the id sets decide what counts as a hit or a helper. Lookups ask the
 * cache first and then m_cacheFallback, which holds on to entries after the cache has dropped
 * them. The cache pointer is not owned and may be null.
 */
#include "backend/response/ResponseObjectHandler.h"

#include <algorithm>

#include "backend/cache/ServerCache.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/response/ServerEvents.h"

namespace BNServer {
namespace {

std::optional<std::string> TextOf(const JsonValue& value) {
    if (const std::string* text = value.TryGet<std::string>()) return *text;
    // Integer ids become decimal text, so 42 matches the member named "42".
    if (std::optional<int64_t> number = value.ToInt64()) return std::to_string(*number);
    return std::nullopt;
}

std::vector<std::string> IdList(const JsonValue* value) {
    std::vector<std::string> ids;
    if (value == nullptr || !value->IsArray()) return ids;
    for (const JsonValue& id : value->AsArray()) {
        // Unreadable ids are skipped, so the result can be shorter than the list.
        if (std::optional<std::string> text = TextOf(id)) ids.push_back(*text);
    }
    return ids;
}

JsonValue ListOf(const std::vector<std::string>& ids) {
    JsonList list;
    for (const std::string& id : ids) list.emplace_back(id);
    return JsonValue(std::move(list));
}

// A record made for the table's "object_type", read at once; none for an unregistered type.
std::shared_ptr<ServerObjectBase> MakeRecord(const JsonTable& table) {
    const JsonValue* type = table.Find("object_type");
    const std::string* name = type ? type->TryGet<std::string>() : nullptr;
    // Without a text type no record can be chosen; callers skip the null.
    if (name == nullptr) return nullptr;
    std::shared_ptr<ServerObjectBase> record = ServerObjectFactory::CreateInstance(*name);
    if (record) record->ParseResponse(table, true);
    return record;
}

}  // namespace

const std::vector<std::string>& ResponseObjectHandler::MandatoryServerProperties() {
    static const std::vector<std::string> names{"hits", "order"};
    return names;
}

// MakeStandard leaves these names at the top level and moves all others into the helpers.
const std::vector<std::string>& ResponseObjectHandler::StandardServerProperties() {
    static const std::vector<std::string> names{"hits", "order", "helper_objects", "creation_key",
                                                "extra_data"};
    return names;
}

ResponseObjectHandler::ResponseObjectHandler(ServerCache* cache) : m_cache(cache) {}

ResponseObjectHandler::ResponseObjectHandler(const JsonTable& resources, ServerCache* cache,
                                             int64_t creationTime)
    : m_creationTime(creationTime), m_cache(cache) {
    ParseResponseData(resources);
}

ResponseObjectHandler::ResponseObjectHandler(const std::vector<Record>& hits,
                                             const std::vector<Record>& helpers, ServerCache* cache,
                                             int64_t creationTime)
    : m_creationTime(creationTime), m_cache(cache) {
    BuildFromCache(hits, helpers);
}

void ResponseObjectHandler::AddHitID(const std::string& id) {
    // The set refuses duplicates and the vector keeps first-seen order. They must change together,
    // as RemoveDeletedHits does when it erases from both.
    if (m_hitObjectIDs.insert(id).second) m_hitOrder.push_back(id);
}

void ResponseObjectHandler::AddHelperID(const std::string& id) {
    if (m_helperObjectIDs.insert(id).second) m_helperOrder.push_back(id);
}

// Works on a copy. For example, object_id "p1", a member "p1" and a creation_key become hits {p1},
// order ["p1"] and an unmoved creation_key; object_id itself ends up among the helpers, where
// ReadHelpers skips it because it is not a table.
JsonTable ResponseObjectHandler::MakeStandard(const JsonTable& resources) {
    JsonTable table = resources;
    if (!table.Contains("hits")) table.Set("hits", JsonValue(JsonTable()));
    // "order" stays absent unless a hit is named: an answer without one reads in the hits' own order.
    if (!table.Contains("helper_objects")) table.Set("helper_objects", JsonValue(JsonTable()));
    // The named member is the one hit; an id that is neither text nor integer names nothing.
    const JsonValue* objectId = table.Find("object_id");
    const std::optional<std::string> id = objectId ? TextOf(*objectId) : std::nullopt;
    if (objectId && !table.Contains("order")) table.Set("order", JsonValue(JsonList()));
    JsonValue* hits = table.Find("hits");
    JsonValue* order = table.Find("order");
    // When the id names no member of the table, nothing is moved and an order made just above
    // stays empty, so the answer has no hits.
    if (id && table.Contains(*id) && hits && hits->IsObject() && order && order->IsArray()) {
        JsonValue moved = *table.Find(*id);
        hits->AsObject().Set(*id, std::move(moved));
        order->AsArray().emplace_back(*id);
        table.Erase(*id);
    }
    const std::vector<std::string>& standard = StandardServerProperties();
    JsonTable helpers =
        table.Find("helper_objects")->IsObject() ? table.Find("helper_objects")->AsObject() : JsonTable();
    // Names are collected first because erasing from the table while walking it would disturb the
    // loop.
    std::vector<std::string> toMove;
    for (const auto& [name, value] : table) {
        if (std::find(standard.begin(), standard.end(), name) == standard.end()) toMove.push_back(name);
    }
    for (const std::string& name : toMove) {
        // A loose member replaces a helper of the same name.
        helpers.Set(name, *table.Find(name));
        table.Erase(name);
    }
    table.Set("helper_objects", JsonValue(std::move(helpers)));
    return table;
}

void ResponseObjectHandler::ParseResponseData(const JsonTable& resources) {
    // Up to three members with both hits and order are read as they stand. With helper_objects and
    // creation_key as well there are four, so MakeStandard runs, but it moves nothing because all
    // four are standard names.
    const bool standard = resources.Size() <= 3 && resources.Contains("hits") && resources.Contains("order");
    const JsonTable table = standard ? resources : MakeStandard(resources);
    if (const JsonValue* key = table.Find("creation_key"); key && key->IsString())
        m_creationKey = key->AsString();
    ReadHits(table);
    ReadHelpers(table);
    ReadExtraData(table);
}

void ResponseObjectHandler::ReadHits(const JsonTable& resources) {
    const JsonValue* hitsValue = resources.Find("hits");
    const JsonTable* hits = hitsValue ? hitsValue->TryGet<JsonTable>() : nullptr;
    std::vector<std::string> order;
    // A given order decides alone: hits it does not name are not read, and an empty list gives no
    // hits. Only when there is no list does the table's own sequence serve.
    if (const JsonValue* list = resources.Find("order"); list && list->IsArray()) {
        order = IdList(list);
    } else if (hits) {
        for (const auto& [id, value] : *hits) order.push_back(id);
    }
    for (const std::string& id : order) {
        // Added before the document is checked, so positions match the answer. With order ["a",
        // "b"] and a document only for "a", GetHitFromIndex(1) gives null instead of shifting
        // later hits.
        m_order.push_back(id);
        const JsonValue* document = hits ? hits->Find(id) : nullptr;
        if (document == nullptr || !document->IsObject()) continue;
        Record record = MakeRecord(document->AsObject());
        if (!record) continue;
        AddHitID(id);
        // The entry returned by the cache is kept, not the record itself. Without a cache the id
        // still counts as a hit, but looking it up gives null.
        m_cacheFallback[id] = m_cache ? m_cache->SetObject(id, record) : nullptr;
    }
}

void ResponseObjectHandler::ReadHelpers(const JsonTable& resources) {
    const JsonValue* helpersValue = resources.Find("helper_objects");
    const JsonTable* helpers = helpersValue ? helpersValue->TryGet<JsonTable>() : nullptr;
    if (helpers == nullptr) return;
    for (const auto& [name, value] : *helpers) {
        if (!value.IsObject()) continue;
        JsonTable document = value.AsObject();
        // This helper is given a fixed type and id, since MakeRecord can only build a record from
        // a table that has an "object_type".
        if (name == "settings") {
            document.Set("object_type", JsonValue("game"));
            document.Set("object_id", JsonValue("settings"));
        }
        Record record = MakeRecord(document);
        if (!record) continue;
        AddHelperID(name);
        m_cacheFallback[name] = m_cache ? m_cache->SetObject(name, record) : nullptr;
    }
}

void ResponseObjectHandler::ReadExtraData(const JsonTable& resources) {
    const JsonValue* extraValue = resources.Find("extra_data");
    const JsonTable* extra = extraValue ? extraValue->TryGet<JsonTable>() : nullptr;
    if (extra == nullptr) return;
    // Read after the top-level key, so a creation key found here replaces it.
    if (const JsonValue* key = extra->Find("creation_key"); key && key->IsString())
        m_creationKey = key->AsString();
    // Sent last in parsing, after the hits and helpers have been handed to the cache.
    ServerEvents::ExtraData.Send(*extra);
}

void ResponseObjectHandler::BuildFromCache(const std::vector<Record>& hits,
                                           const std::vector<Record>& helpers) {
    // The records supply only their ids; what lookups return later is the cache's entry for each
    // id. Null records and records without an id are skipped.
    for (const Record& record : hits) {
        if (!record) continue;
        const std::optional<std::string> id = record->GetObjectID();
        if (!id) continue;
        m_order.push_back(*id);
        AddHitID(*id);
        m_cacheFallback[*id] = CacheEntry(*id);
    }
    for (const Record& record : helpers) {
        if (!record) continue;
        const std::optional<std::string> id = record->GetObjectID();
        if (!id) continue;
        AddHelperID(*id);
        m_cacheFallback[*id] = CacheEntry(*id);
    }
}

ResponseObjectHandler::Entry ResponseObjectHandler::CacheEntry(const std::string& id) const {
    return m_cache ? m_cache->GetObject(id) : nullptr;
}

bool ResponseObjectHandler::IsCached(const std::string& id) const {
    return CacheEntry(id) != nullptr;
}

ResponseObjectHandler::Record ResponseObjectHandler::EntryRecord(const std::string& id, bool inSet) const {
    // Keeps hits and helpers apart: GetHit gives null for an id known only as a helper, even when
    // the cache holds it.
    if (!inSet) return nullptr;
    // Asking the cache first lets callers see a record that replaced the one read with this
    // answer; the kept entry serves only when the cache has none.
    Entry entry = CacheEntry(id);
    if (!entry) {
        const auto fallback = m_cacheFallback.find(id);
        if (fallback != m_cacheFallback.end()) entry = fallback->second;
    }
    if (!entry || !entry->objectData) return nullptr;
    entry->objectData->Populate();
    return entry->objectData;
}

ResponseObjectHandler::Record ResponseObjectHandler::GetHit(const std::string& id) const {
    return EntryRecord(id, m_hitObjectIDs.count(id) > 0);
}

ResponseObjectHandler::Record ResponseObjectHandler::GetHitFromIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_order.size())) return nullptr;
    return GetHit(m_order[static_cast<size_t>(index)]);
}

ResponseObjectHandler::Record ResponseObjectHandler::GetHelperObject(const std::string& id) const {
    return EntryRecord(id, m_helperObjectIDs.count(id) > 0);
}

// Unlike GetHit, this neither checks the id sets nor asks the cache: it returns the record of the
// entry kept here.
ResponseObjectHandler::Record ResponseObjectHandler::GetCacheFallbackObject(const std::string& id) const {
    const auto fallback = m_cacheFallback.find(id);
    if (fallback == m_cacheFallback.end() || !fallback->second || !fallback->second->objectData)
        return nullptr;
    fallback->second->objectData->Populate();
    return fallback->second->objectData;
}

std::optional<std::string> ResponseObjectHandler::GetObjectId() const {
    if (m_order.empty()) return std::nullopt;
    // The first id of the order, even if no record could be made for it, so AuthDetails::SaveAuth
    // gets the player id without depending on a readable document.
    return m_order.front();
}

void ResponseObjectHandler::MarkEntries(bool important) {
    // Goes by the known hits and helpers, not by m_order, so ids without a record are not marked.
    // SetWriteToDisk and SetImportant both set this one cache mark, and the later call decides.
    for (const std::vector<std::string>* ids : {&m_hitOrder, &m_helperOrder}) {
        for (const std::string& id : *ids) {
            if (m_cache) m_cache->SetCacheItemImportant(id, important);
        }
    }
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    MarkEntries(writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool important) {
    m_important = important;
    MarkEntries(important);
}

void ResponseObjectHandler::SearchCache(
    const std::shared_ptr<CacheSearchCriteria>& hitSearch,
    const std::vector<std::shared_ptr<CacheSearchCriteria>>& helperSearches) {
    if (!m_cache) return;
    if (hitSearch) {
        std::vector<Record> found = m_cache->SearchCache(*hitSearch);
        std::vector<std::string> front;
        // Walked from the back: found [a, b, c] with order [x] gives [c, b, a, x].
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            const std::optional<std::string> id = (*it)->GetObjectID();
            // An id that is already a hit keeps its present place and is not added twice.
            if (!id || m_hitObjectIDs.count(*id) > 0) continue;
            Entry entry = m_cache->GetObject(*id);
            if (!entry) continue;
            AddHitID(*id);
            m_cacheFallback[*id] = entry;
            front.push_back(*id);
        }
        // Inserted in one step after the loop, so the new ids keep the sequence they were
        // collected in.
        m_order.insert(m_order.begin(), front.begin(), front.end());
    }
    for (const std::shared_ptr<CacheSearchCriteria>& search : helperSearches) {
        if (!search) continue;
        for (const Record& record : m_cache->SearchCache(*search)) {
            const std::optional<std::string> id = record->GetObjectID();
            if (!id) continue;
            AddHelperID(*id);
            // Helpers found again take the cache's present entry in place of the one kept before.
            m_cacheFallback[*id] = m_cache->GetObject(*id);
        }
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::vector<std::string> kept;
    for (const std::string& id : m_order) {
        const auto fallback = m_cacheFallback.find(id);
        const Record record =
            fallback != m_cacheFallback.end() && fallback->second ? fallback->second->objectData : nullptr;
        const auto* document = dynamic_cast<const ServerObjectDocument*>(record.get());
        // An id is left out of `kept` only if its record is a temporary document that the cache no
        // longer holds. Ids without a record and records that are not documents are kept.
        if (!record || document == nullptr || !document->isTempObject || IsCached(id)) kept.push_back(id);
    }
    if (kept.size() != m_hitObjectIDs.size()) m_order = std::move(kept);
}

// Takes a snapshot of the ids alone; the records stay in the cache, so their entries are marked
// important and their records set to be written to disk. HandlePostDeserialize is the counterpart
// that turns the ids back into lookups.
void ResponseObjectHandler::PrepareForSerialize() {
    m_serializableHitObjectIDs = m_hitOrder;
    m_serializableHelperObjectIDs = m_helperOrder;
    MarkEntries(true);
    if (!m_cache) return;
    for (const std::vector<std::string>* ids : {&m_hitOrder, &m_helperOrder}) {
        for (const std::string& id : *ids) {
            if (Entry entry = m_cache->GetObject(id); entry && entry->objectData)
                entry->objectData->SetWriteToDisk(true);
        }
    }
}

void ResponseObjectHandler::SetSerializableIDs(std::vector<std::string> hits,
                                               std::vector<std::string> helpers) {
    m_serializableHitObjectIDs = std::move(hits);
    m_serializableHelperObjectIDs = std::move(helpers);
}

// Rebuilds the id sets and fallback entries from the snapshot against the given cache; m_order is
// not touched. An id the cache lacks stays a member, but its lookup gives null until the cache has
// it.
void ResponseObjectHandler::HandlePostDeserialize(ServerCache* cache) {
    m_cache = cache;
    m_hitOrder.clear();
    m_hitObjectIDs.clear();
    m_helperOrder.clear();
    m_helperObjectIDs.clear();
    m_cacheFallback.clear();
    for (const std::string& id : m_serializableHitObjectIDs.value_or(std::vector<std::string>{})) {
        AddHitID(id);
        if (Entry entry = CacheEntry(id)) m_cacheFallback[id] = entry;
    }
    for (const std::string& id : m_serializableHelperObjectIDs.value_or(std::vector<std::string>{})) {
        AddHelperID(id);
        m_cacheFallback[id] = CacheEntry(id);
    }
    // The snapshot serves once: another call without new ids would clear both sets and leave them
    // empty.
    m_serializableHitObjectIDs.reset();
    m_serializableHelperObjectIDs.reset();
}

void ResponseObjectHandler::StuffCache() {
    if (!m_cache) return;
    for (const auto& [id, entry] : m_cacheFallback) {
        if (!entry || !entry->objectData) continue;
        // Set before the record is handed over, so the cache receives it with the mark in place.
        entry->objectData->SetWriteToDisk(true);
        m_cache->SetObject(id, entry->objectData);
    }
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (auto& [id, entry] : m_cacheFallback) {
        // The reverse of StuffCache: the kept entries follow the cache, and an id the cache lacks
        // keeps the entry it has.
        if (Entry cached = CacheEntry(id)) entry = cached;
    }
}

void ResponseObjectHandler::LoadFromHashtable(const JsonTable& table) {
    // A missing time leaves the present value; one that is not a readable number gives 0.
    if (const JsonValue* time = table.Find("creation_time")) m_creationTime = time->ToInt64().value_or(0);
    if (const JsonValue* key = table.Find("creation_key"); key && key->IsString())
        m_creationKey = key->AsString();
    m_order = IdList(table.Find("order"));
    for (const std::string& id : IdList(table.Find("hit_ids"))) {
        AddHitID(id);
        // The table holds ids only, so records come from the cache. A null entry is harmless to
        // lookups, which ask the cache again each time.
        m_cacheFallback[id] = CacheEntry(id);
    }
    for (const std::string& id : IdList(table.Find("helper_object_ids"))) {
        AddHelperID(id);
        m_cacheFallback[id] = CacheEntry(id);
    }
}

// The lists are written separately because the order may name ids that never became hits;
// LoadFromHashtable reads them back under the same names.
JsonTable ResponseObjectHandler::GenerateHashTable() const {
    JsonTable table;
    table.Set("creation_time", JsonValue(m_creationTime));
    // The creation key is a signing secret: it stays out of every table that may reach a file.
    table.Set("order", ListOf(m_order));
    table.Set("hit_ids", ListOf(m_hitOrder));
    table.Set("helper_object_ids", ListOf(m_helperOrder));
    return table;
}

void ResponseObjectHandler::RemoveDeletedHits() {
    // Runs from the back because an erase moves only positions already visited. In [a, b, c] with
    // b deleted, going forward would move c into b's place and skip it.
    for (size_t i = m_order.size(); i-- > 0;) {
        const auto* document = dynamic_cast<const ServerObjectDocument*>(GetHit(m_order[i]).get());
        // Ids without a record, and records that are not documents, are kept.
        if (document == nullptr || document->deletedOn == 0) continue;
        m_hitObjectIDs.erase(m_order[i]);
        m_hitOrder.erase(std::remove(m_hitOrder.begin(), m_hitOrder.end(), m_order[i]), m_hitOrder.end());
        // Must come last, since the two erases above still read the id from this position. The
        // fallback entry stays, so GetCacheFallbackObject can still return the deleted record.
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace BNServer
