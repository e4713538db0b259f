/*
 * Converts a Request to the table kept in the cache file and back. Both directions must use the
 * same member names, so a new field needs a line in each. Reading is tolerant of missing members,
 * which keep their defaults, but one member of the wrong kind refuses the whole request. The
 * stored signature travels with the exact text it covers, so a restored request can be resent
 * without signing again.
 */
#include "backend/requests/Request.h"

namespace BNServer {
namespace {

// Reads one member into `out` when present; false when it is present with another kind.
bool ReadText(const JsonTable& table, const char* key, std::string& out) {
    const JsonValue* value = table.Find(key);
    // Missing and null both count as success and leave `out` at the value it had, which for
    // FromTable is the field's default.
    if (value == nullptr || value->IsNull()) return true;
    const std::string* text = value->TryGet<std::string>();
    if (text == nullptr) return false;
    out = *text;
    return true;
}

bool ReadBool(const JsonTable& table, const char* key, bool& out) {
    const JsonValue* value = table.Find(key);
    // Only a missing member keeps the default here; unlike in ReadText, a null is refused because
    // it is not a bool.
    if (value == nullptr) return true;
    const bool* flag = value->TryGet<bool>();
    if (flag == nullptr) return false;
    out = *flag;
    return true;
}

bool ReadInt64(const JsonTable& table, const char* key, int64_t& out) {
    const JsonValue* value = table.Find(key);
    if (value == nullptr) return true;
    const std::optional<int64_t> number = value->ToInt64();
    if (!number) return false;
    out = *number;
    return true;
}

}  // namespace

JsonTable Request::ToTable() const {
    JsonTable table;
    table.Set("method", JsonValue(method));
    table.Set("endpoint", JsonValue(endpoint));
    table.Set("uri_object", JsonValue(uriObject));
    table.Set("action", JsonValue(action));
    table.Set("request_hash", JsonValue(requestHash));
    table.Set("request_hash_data", JsonValue(requestHashData));
    table.Set("url_override", JsonValue(urlOverride));
    table.Set("utc_offset", JsonValue(utcOffset));
    JsonTable data = requestData.ToTable();
    // Added here and not in RequestData::ToTable, because that table is also the signed
    // "request_data" text and must not gain a member.
    if (requestData.argsString) data.Set("args_string", JsonValue(*requestData.argsString));
    table.Set("request_data", JsonValue(std::move(data)));
    table.Set("save_request_on_exit", JsonValue(saveRequestOnExit));
    table.Set("force_do_request", JsonValue(forceDoRequest));
    // None is written as null, so it stays distinct from an empty table when read back; the id
    // list below follows the same rule.
    table.Set("un_auth_payload", unAuthPayload ? JsonValue(*unAuthPayload) : JsonValue());
    if (cacheObjectIDs) {
        JsonList ids;
        for (const std::string& id : *cacheObjectIDs) ids.emplace_back(id);
        table.Set("cache_object_ids", JsonValue(std::move(ids)));
    } else {
        table.Set("cache_object_ids", JsonValue());
    }
    table.Set("require_cache_dependencies", JsonValue(requireCacheDependencies));
    table.Set("cache_to_disk", JsonValue(cacheToDisk));
    table.Set("do_head_request", JsonValue(doHeadRequest));
    table.Set("cached_timestamp", JsonValue(cachedTimestamp));
    table.Set("retry_request_from_disk", JsonValue(retryRequestFromDisk));
    table.Set("ignore_frozen_requests_flag", JsonValue(ignoreFrozenRequestsFlag));
    return table;
}

std::optional<Request> Request::FromTable(const JsonTable& table) {
    Request request;
    // The chain stops at the first member of the wrong kind. The request may then be half filled,
    // but it is dropped by the check that follows.
    bool ok = ReadText(table, "method", request.method) && ReadText(table, "endpoint", request.endpoint) &&
              ReadText(table, "uri_object", request.uriObject) && ReadText(table, "action", request.action) &&
              ReadText(table, "request_hash", request.requestHash) &&
              ReadText(table, "request_hash_data", request.requestHashData) &&
              ReadText(table, "url_override", request.urlOverride) &&
              ReadInt64(table, "utc_offset", request.utcOffset) &&
              ReadBool(table, "save_request_on_exit", request.saveRequestOnExit) &&
              ReadBool(table, "force_do_request", request.forceDoRequest) &&
              ReadBool(table, "require_cache_dependencies", request.requireCacheDependencies) &&
              ReadBool(table, "cache_to_disk", request.cacheToDisk) &&
              ReadBool(table, "do_head_request", request.doHeadRequest) &&
              ReadInt64(table, "cached_timestamp", request.cachedTimestamp) &&
              ReadBool(table, "retry_request_from_disk", request.retryRequestFromDisk) &&
              ReadBool(table, "ignore_frozen_requests_flag", request.ignoreFrozenRequestsFlag);
    // A table without "method" passes with the default "GET"; one that holds an empty text is
    // refused.
    if (!ok || request.method.empty()) return std::nullopt;

    if (const JsonValue* data = table.Find("request_data"); data && !data->IsNull()) {
        const JsonTable* fields = data->TryGet<JsonTable>();
        if (fields == nullptr) return std::nullopt;
        // Brings back the stored creation time and URL. Both are in the signed text, so the saved
        // signature fits only if they return unchanged.
        request.requestData = RequestData::FromHashtable(*fields);
        std::string ready;
        if (!ReadText(*fields, "args_string", ready)) return std::nullopt;
        // ReadText leaves `ready` empty for a missing or null member as well as for a stored "",
        // so presence is tested separately: only the stored "" sets argsString.
        if (fields->Contains("args_string") && !fields->Find("args_string")->IsNull())
            request.requestData.argsString = ready;
    }
    if (const JsonValue* payload = table.Find("un_auth_payload"); payload && !payload->IsNull()) {
        const JsonTable* members = payload->TryGet<JsonTable>();
        if (members == nullptr) return std::nullopt;
        request.unAuthPayload = *members;
    }
    if (const JsonValue* ids = table.Find("cache_object_ids"); ids && !ids->IsNull()) {
        const JsonList* list = ids->TryGet<JsonList>();
        if (list == nullptr) return std::nullopt;
        std::vector<std::string> out;
        for (const JsonValue& id : *list) {
            const std::string* text = id.TryGet<std::string>();
            // One id that is not text refuses the request; skipping it would quietly shorten the
            // list.
            if (text == nullptr) return std::nullopt;
            out.push_back(*text);
        }
        // An empty list is kept as an empty list, not turned into none.
        request.cacheObjectIDs = std::move(out);
    }
    return request;
}

}  // namespace BNServer
