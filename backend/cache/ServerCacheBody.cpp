/*
 * Turns the cache and its waiting requests into the text of the cache file and back. BuildBody
 * writes the text; ParseBody checks it and collects the results in a Contents value without
 * touching a cache; Restore then moves that value into the maps and the queue. Because of this
 * split, a body that is rejected halfway leaves the cache as it was. Failures travel as an empty
 * result with the reason in whyNot, while single entries that can no longer be rebuilt are dropped
 * with a warning.
 */
#include <string>
#include <utility>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/cache/ServerCacheImpl.h"
#include "backend/json/JSON.h"
#include "backend/json/JsonWriter.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/requests/Request.h"
#include "backend/response/ResponseObjectHandler.h"
#include "platform/engine/Log.h"

// The body of the cache file: one JSON table, written without losing a digit
// (JSON::JsonEncodeExact), read back by the backend's own reader, every member checked:
//   "format": BODY_FORMAT, "version": 1,
//   "localCache":    "saved_request_<n>" -> the request's table (Request::ToTable) plus its searches
//   "cacheRequests": queue key -> the answer's id lists, creation time and flags
//   "cacheObjects":  record id -> {"type": backend type name, "populated", "temp", "data": the kept
//                    table, "fields": the field values when populated}
// Only registered record classes are ever built from it; a creation key is never written.

namespace BNServer {

namespace {
// ParseBody compares both format and version for equality, so changing either makes it reject
// every file written before the change.
constexpr const char* BODY_FORMAT = "rotharvester-backend-cache";
constexpr int32_t BODY_VERSION = 1;
constexpr const char* CREATION_KEY = "creation_key";

// The record class is stored by its registered backend name, which SearchFromValue resolves again
// through the factory. A null value tells the caller that the search cannot be saved.
JsonValue SearchToValue(const CacheSearchCriteria& search) {
    const std::optional<std::string> type = ServerObjectFactory::GetObjectType(search.type);
    if (!type) return JsonValue();  // a class without a backend name cannot be named in a file
    JsonTable fields;
    for (const auto& [key, text] : search.fieldData) fields.Set(key, JsonValue(text));
    JsonTable table;
    table.Set("type", JsonValue(*type));
    table.Set("field_data", JsonValue(std::move(fields)));
    table.Set("include_in_server_response", JsonValue(search.includeInServerResponse));
    return JsonValue(std::move(table));
}

// Returns null for anything that does not resolve to a registered class, so a search that is
// returned has both its type and its type test set.
std::shared_ptr<CacheSearchCriteria> SearchFromValue(const JsonValue& value) {
    const JsonTable* table = value.TryGet<JsonTable>();
    if (table == nullptr) return nullptr;
    const JsonValue* type = table->Find("type");
    const std::string* name = type ? type->TryGet<std::string>() : nullptr;
    if (name == nullptr) return nullptr;
    auto search = std::make_shared<CacheSearchCriteria>();
    const auto recordClass = ServerObjectFactory::GetClass(*name);
    search->isOfType = ServerObjectFactory::GetClassTest(*name);
    if (!recordClass || !search->isOfType) {
        engine::Log::Warning("Backend cache: a saved search names the unknown record type \"" + *name +
                             "\"; dropped");
        return nullptr;
    }
    search->type = *recordClass;
    if (const JsonValue* fields = table->Find("field_data")) {
        if (const JsonTable* members = fields->TryGet<JsonTable>()) {
            for (const auto& [key, text] : *members) {
                // A criterion whose value is not a string is left out; the rest of the search is
                // kept.
                if (const std::string* t = text.TryGet<std::string>()) search->fieldData[key] = *t;
            }
        }
    }
    if (const JsonValue* include = table->Find("include_in_server_response")) {
        // When the member is absent or not a boolean, the default of CacheSearchCriteria stands.
        if (const bool* flag = include->TryGet<bool>()) search->includeInServerResponse = *flag;
    }
    return search;
}

// Request::ToTable supplies the request's own fields. The searches are added here because they
// need the record factory to name their classes.
JsonTable RequestToTable(const Request& request) {
    JsonTable table = request.ToTable();
    table.Set("hit_cache_search",
              request.hitCacheSearch ? SearchToValue(*request.hitCacheSearch) : JsonValue());
    JsonList helpers;
    for (const auto& search : request.helperCacheSearch) {
        if (!search) continue;
        JsonValue value = SearchToValue(*search);
        // Helpers without a backend name are left out, so the list can be shorter than the
        // request's. The hit search has a fixed member instead and is written as null.
        if (!value.IsNull()) helpers.push_back(std::move(value));
    }
    table.Set("helper_cache_search", JsonValue(std::move(helpers)));
    return table;
}

// Only a failure of Request::FromTable loses the request. A search that cannot be rebuilt is left
// out, and the request is still returned to be queued.
std::shared_ptr<Request> RequestFromTable(const JsonTable& table) {
    std::optional<Request> request = Request::FromTable(table);
    if (!request) return nullptr;
    auto out = std::make_shared<Request>(std::move(*request));
    if (const JsonValue* hit = table.Find("hit_cache_search"); hit && !hit->IsNull()) {
        out->hitCacheSearch = SearchFromValue(*hit);
    }
    if (const JsonValue* helpers = table.Find("helper_cache_search")) {
        if (const JsonList* list = helpers->TryGet<JsonList>()) {
            for (const JsonValue& value : *list) {
                if (auto search = SearchFromValue(value)) out->helperCacheSearch.push_back(std::move(search));
            }
        }
    }
    return out;
}

JsonTable AnswerToTable(ResponseObjectHandler& handler) {
    // Has to run before GenerateHashTable, and for every saved answer before BuildBody reaches the
    // documents: it marks the records the answer refers to, and unmarked records are not written.
    handler.PrepareForSerialize();
    JsonTable table = handler.GenerateHashTable();
    table.Erase(CREATION_KEY);
    table.Set("important", JsonValue(handler.IsImportant()));
    const auto& deleted = handler.DeletedDependantObjectID();
    // Written as null when there is no such id. Restore accepts only a string here, so null and a
    // missing member both leave the handler without one.
    table.Set("deleted_dependant_object_id", deleted ? JsonValue(*deleted) : JsonValue());
    return table;
}

const JsonTable* MemberTable(const JsonTable& table, const char* key, std::string& whyNot) {
    const JsonValue* value = table.Find(key);
    const JsonTable* members = value ? value->TryGet<JsonTable>() : nullptr;
    // whyNot is written only on failure, so a successful lookup does not clear a reason set by an
    // earlier one.
    if (members == nullptr) whyNot = std::string("\"") + key + "\" is missing or not a table";
    return members;
}

// A document entry; none (with whyNot set) when malformed, none (whyNot empty) when its type is
// no longer registered.
std::shared_ptr<ServerObjectBase> DocumentFromTable(const JsonTable& table, std::string& type,
                                                    std::string& whyNot) {
    // The caller must pass an empty whyNot, because that string is all that separates a malformed
    // entry from one of an unregistered type.
    const JsonValue* typeValue = table.Find("type");
    const JsonValue* populatedValue = table.Find("populated");
    const std::string* name = typeValue ? typeValue->TryGet<std::string>() : nullptr;
    const bool* populated = populatedValue ? populatedValue->TryGet<bool>() : nullptr;
    if (name == nullptr || populated == nullptr) {
        whyNot = "a document without its type or populated flag";
        return nullptr;
    }
    // Set before the instance is created, so the caller can name the type in its warning when the
    // factory does not know it.
    type = *name;
    std::shared_ptr<ServerObjectBase> record = ServerObjectFactory::CreateInstance(*name);
    if (!record) return nullptr;
    const JsonValue* data = table.Find("data");
    // A record saved without a kept table has null here, and that is accepted; any other value
    // that is not a table makes the entry malformed.
    if (data != nullptr && !data->IsNull()) {
        const JsonTable* kept = data->TryGet<JsonTable>();
        if (kept == nullptr) {
            whyNot = "a document whose kept table is not a table";
            return nullptr;
        }
        record->SetResponseData(*kept);
        record->ParseResponePartial(*kept, false);
    }
    if (*populated) {
        const JsonValue* fields = table.Find("fields");
        const JsonTable* values = fields ? fields->TryGet<JsonTable>() : nullptr;
        if (values == nullptr) {
            whyNot = "a populated document without its field values";
            return nullptr;
        }
        // Applied after the kept table, so for a member present in both, the saved field value is
        // the one parsed last. The populated flag is set only once the values are in.
        record->ParseResponseInternal(*values, true);
        record->SetPopulated(true);
    }
    if (auto* document = dynamic_cast<ServerObjectDocument*>(record.get())) {
        if (const JsonValue* temp = table.Find("temp")) {
            // The flag is optional: without it, or with a value that is not a boolean, the
            // document keeps its default.
            if (const bool* flag = temp->TryGet<bool>()) document->isTempObject = *flag;
        }
    }
    // BuildBody skips records that are not marked for disk, so without this a restored document
    // would be missing from the next file unless an answer marked it again.
    record->SetWriteToDisk(true);
    return record;
}
}  // namespace

// Returns the whole text or nothing. One value that cannot be written fails the entire body, so
// the caller never receives a file with some records silently missing for that reason.
std::optional<std::string> ServerCache::Impl::BuildBody(ServerCache& cache, std::string& whyNot) {
    JsonTable body;
    body.Set("format", JsonValue(BODY_FORMAT));
    body.Set("version", JsonValue(BODY_VERSION));

    JsonTable requests;
    if (cache.m_hooks.pendingRequests) {
        int counter = 0;
        for (const std::shared_ptr<Request>& request : cache.m_hooks.pendingRequests()) {
            if (!request) continue;
            // The counter advances only for requests that are written, which keeps the names
            // unique and without gaps: saved_request_0, saved_request_1 and so on.
            requests.Set(std::string(SAVED_REQUEST) + "_" + std::to_string(counter++),
                         JsonValue(RequestToTable(*request)));
        }
    }
    body.Set("localCache", JsonValue(std::move(requests)));

    // Answers first: preparing one marks its records for the file.
    JsonTable answers;
    for (const auto& [key, handler] : cache.m_requestCache) {
        if (handler && handler->ShouldWriteToDisk()) answers.Set(key, JsonValue(AnswerToTable(*handler)));
    }
    body.Set("cacheRequests", JsonValue(std::move(answers)));

    // The documents are the bulk of the file: they are written straight into the text, without
    // copying their tables into a tree first.
    JsonWriter writer(true);
    // Everything except the documents is encoded here as a complete table, which is then reopened
    // below to take one more member.
    const std::optional<std::string> head = JSON::JsonEncodeExact(JsonValue(std::move(body)));
    if (!head) {
        whyNot = "a saved request or answer cannot be written (a number that is not finite)";
        return std::nullopt;
    }
    // The allowance of 2048 bytes per document is only a starting size to save reallocations, not
    // a limit on a record.
    writer.Reserve(head->size() + cache.m_cachedObjects.size() * 2048);
    // Dropping the last character leaves the outer table open. A head ending in
    // "cacheRequests":{}} becomes "cacheRequests":{} and the next write continues it with the
    // documents. The leading comma is valid because the head always has members, "format" among
    // them.
    writer.WriteRaw(std::string_view(*head).substr(0, head->size() - 1));  // without its closing brace
    writer.WriteRaw(", \"cacheObjects\":{");
    bool first = true;
    for (const auto& [id, entry] : cache.m_cachedObjects) {
        // This test relies on the answers having been prepared above; run earlier, it would miss
        // records that are marked only because an answer needs them.
        if (!entry || !entry->objectData || !entry->objectData->ShouldWriteToDisk()) continue;
        ServerObjectBase& record = *entry->objectData;
        const std::optional<std::string> type = ServerObjectFactory::GetObjectType(record.GetClass());
        if (!type) continue;  // only registered classes can be built again
        // The separator is written after the skip tests, so a skipped record leaves no stray
        // comma. With the first of three records skipped, the text still holds two entries and one
        // comma.
        if (!first) writer.WriteRaw(", ");
        first = false;
        writer.WriteString(id);
        writer.WriteRaw(":{\"type\":");
        writer.WriteString(*type);
        writer.WriteRaw(record.IsPopulated() ? ", \"populated\":true" : ", \"populated\":false");
        if (const auto* document = dynamic_cast<const ServerObjectDocument*>(&record)) {
            writer.WriteRaw(document->isTempObject ? ", \"temp\":true" : ", \"temp\":false");
        }
        writer.WriteRaw(", \"data\":");
        bool ok = true;
        if (record.GetResponseData()) {
            // The creation key is passed along so that it stays out of the text, here and for the
            // field values below.
            ok = writer.WriteTable(*record.GetResponseData(), CREATION_KEY);
        } else {
            writer.WriteRaw("null");
        }
        // Written only for populated records, matching DocumentFromTable, which demands "fields"
        // exactly when "populated" is true.
        if (ok && record.IsPopulated()) {
            writer.WriteRaw(", \"fields\":");
            ok = writer.WriteTable(record.GenerateHashTable(false), CREATION_KEY);
        }
        if (!ok) {
            whyNot =
                "record \"" + id + "\" holds a value that cannot be written (a number that is not finite)";
            return std::nullopt;
        }
        writer.WriteRaw("}");
    }
    // The first brace closes "cacheObjects", the second the outer table that was reopened above.
    writer.WriteRaw("}}");
    return writer.TakeText();
}

// Strict about structure and lenient about content: a wrong header, a missing section or a
// malformed document or answer rejects the whole body, while an unknown record type or an
// unreadable request costs only that entry.
std::optional<ServerCache::Impl::Contents> ServerCache::Impl::ParseBody(std::string_view text,
                                                                        std::string& whyNot) {
    bool ok = false;
    const JsonValue root = JSON::JsonDecode(text, ok);
    const JsonTable* body = root.TryGet<JsonTable>();
    if (!ok || body == nullptr) {
        whyNot = "the body is not a JSON table";
        return std::nullopt;
    }
    const JsonValue* format = body->Find("format");
    const JsonValue* version = body->Find("version");
    const std::string* formatName = format ? format->TryGet<std::string>() : nullptr;
    // The version has to decode as a 32-bit integer; a string such as "1" gives null here and the
    // body is rejected.
    const int32_t* versionNumber = version ? version->TryGet<int32_t>() : nullptr;
    if (formatName == nullptr || *formatName != BODY_FORMAT || versionNumber == nullptr ||
        *versionNumber != BODY_VERSION) {
        whyNot = "not a cache body of this version";
        return std::nullopt;
    }
    // All three sections are looked up before the test, so when several are missing whyNot names
    // the last of them. Past the test it has not been written, which the document loop depends on.
    const JsonTable* documents = MemberTable(*body, "cacheObjects", whyNot);
    const JsonTable* requests = MemberTable(*body, "localCache", whyNot);
    const JsonTable* answers = MemberTable(*body, "cacheRequests", whyNot);
    if (documents == nullptr || requests == nullptr || answers == nullptr) return std::nullopt;

    Contents contents;
    for (const auto& [id, value] : *documents) {
        const JsonTable* table = value.TryGet<JsonTable>();
        if (table == nullptr) {
            whyNot = "a document entry that is not a table";
            return std::nullopt;
        }
        std::string type;
        std::shared_ptr<ServerObjectBase> record = DocumentFromTable(*table, type, whyNot);
        // Tested before the record itself, since both failures return null: a reason means the
        // file is malformed, no reason means the type is no longer registered.
        if (!whyNot.empty()) return std::nullopt;
        if (!record) {
            engine::Log::Warning("Backend cache: record \"" + id + "\" of the unknown type \"" + type +
                                 "\" dropped");
            continue;
        }
        contents.documents.push_back(Contents::Document{id, type, std::move(record)});
    }
    for (const auto& [name, value] : *requests) {
        const JsonTable* table = value.TryGet<JsonTable>();
        // An entry that is not a table is treated like a request that does not parse.
        std::shared_ptr<Request> request = table ? RequestFromTable(*table) : nullptr;
        if (!request) {
            // One unreadable request must not cost the rest of the cache.
            engine::Log::Warning("Backend cache: saved request \"" + name + "\" is unreadable; dropped");
            continue;
        }
        contents.requests.push_back(std::move(request));
    }
    for (const auto& [key, value] : *answers) {
        const JsonTable* table = value.TryGet<JsonTable>();
        if (table == nullptr) {
            whyNot = "an answer entry that is not a table";
            return std::nullopt;
        }
        // Copied because the decoded tree is const. The creation key is erased again on reading,
        // so one present in the file does not reach a handler.
        JsonTable answer = *table;
        answer.Erase(CREATION_KEY);
        contents.answers.push_back(Contents::Answer{key, std::move(answer)});
    }
    return contents;
}

// Documents go in first, so they are already in the map when the answer handlers are loaded
// against this cache. Entries with the same id or key are replaced; others already in the maps
// stay.
void ServerCache::Impl::Restore(ServerCache& cache, Contents contents) {
    for (Contents::Document& document : contents.documents) {
        auto entry = std::make_shared<CacheItem>();
        entry->objectData = std::move(document.record);
        // The body stores no entry time, so age counts from the restore, not from when the backend
        // sent the document. It stores no importance for documents either, so isImportant starts
        // as false.
        entry->createdTime = Now();
        cache.m_cachedObjects[document.id] = std::move(entry);
    }
    for (std::shared_ptr<Request>& request : contents.requests) {
        // Set again so that ShouldKeepOnDisk accepts the request if it is still unfinished at the
        // next write.
        request->retryRequestFromDisk = true;
        // Without a requeue hook the request is discarded here. The pointer is moved out, so the
        // entry in contents must not be used afterwards.
        if (cache.m_hooks.requeue) cache.m_hooks.requeue(std::move(request));
    }
    for (Contents::Answer& answer : contents.answers) {
        auto handler = std::make_shared<ResponseObjectHandler>(&cache);
        handler->LoadFromHashtable(answer.table);
        // Keeps the answer in the next file and lets it survive Clear, which spares handlers
        // marked for disk.
        handler->SetWriteToDiskFlag(true);
        if (const JsonValue* important = answer.table.Find("important")) {
            if (const bool* flag = important->TryGet<bool>()) handler->SetImportantFlag(*flag);
        }
        if (const JsonValue* deleted = answer.table.Find("deleted_dependant_object_id")) {
            if (const std::string* id = deleted->TryGet<std::string>())
                handler->SetDeletedDependantObjectID(*id);
        }
        cache.m_requestCache[answer.key] = std::move(handler);
    }
}

}  // namespace BNServer
