/*
 * Holds a call's arguments, creation time and URL, and writes them as the text that is signed and
 * sent.
 */
#include "backend/requests/RequestData.h"

#include "backend/json/JSON.h"
#include "core/utils/TimeUtils.h"

namespace BNServer {

RequestData::RequestData() : time(BNCore::TimeUtils::GetEpochTimeMills()) {}

JsonTable RequestData::ToTable() const {
    JsonTable table;
    table.Set("args", JsonValue(args));
    table.Set("time", JsonValue(time));
    table.Set("uri", JsonValue(uri));
    return table;
}

std::string RequestData::GetJson() const {
    // Text from a refused value is "", not a partial document.
    return JSON::JsonEncode(JsonValue(ToTable())).value_or(std::string());
}

RequestData RequestData::FromHashtable(const JsonTable& table) {
    // Construction stamps the current time, so a table without a readable "time" counts as made
    // now; a stored time replaces the stamp.
    RequestData data;
    if (const JsonValue* args = table.Find("args"); args && args->IsObject()) data.args = args->AsObject();
    if (const JsonValue* time = table.Find("time")) {
        if (std::optional<int64_t> value = time->ToInt64()) data.time = *value;
    }
    if (const JsonValue* uri = table.Find("uri"); uri && uri->IsString()) data.uri = uri->AsString();
    return data;
}

}  // namespace BNServer
