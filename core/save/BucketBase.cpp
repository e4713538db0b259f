/*
 * Holds a bucket's values in one JSON table and moves that table to and from the preferences
 * store. SetValue and DeleteKey change only memory and set the changed mark; SaveToDisk acts only
 * on that mark, encoding, compressing and wrapping the table, and LoadFromDisk undoes those steps
 * through ReadEntry. Server data enters through HandleServerData, which fills gaps and then lets
 * the bucket's own hook decide the rest.
 */
#include "core/save/BucketBase.h"

#include "core/json/Compression.h"
#include "core/json/JsonSerializer.h"
#include "platform/device/AppVersion.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNCore {

namespace {
constexpr const char* VERSION_MEMBER = "version";
constexpr const char* COMPRESSED_MEMBER = "compressed";
constexpr const char* DATA_MEMBER = "data";

JsonObject MakeEnvelope(std::string data) {
    JsonObject envelope;
    // ReadEntry does not look at the version, so an entry written by another version is read the
    // same way.
    envelope.Set(VERSION_MEMBER, JsonValue(engine::APP_VERSION));
    envelope.Set(COMPRESSED_MEMBER, JsonValue(true));
    envelope.Set(DATA_MEMBER, JsonValue(std::move(data)));
    return envelope;
}

// The table an entry holds, or nullopt when it holds none.
std::optional<JsonObject> ReadEntry(const std::string& text) {
    std::optional<JsonValue> decoded = JsonSerializer::JsonDecode(text);
    if (!decoded || !decoded->IsObject()) return std::nullopt;
    JsonObject& object = decoded->AsObject();
    const JsonValue* compressed = object.Find(COMPRESSED_MEMBER);
    const bool* flag = compressed ? compressed->TryGet<bool>() : nullptr;
    // No true flag means the object is the table itself, the form SaveToDisk writes when
    // compression fails.
    if (!flag || !*flag) return std::move(object);
    const JsonValue* data = object.Find(DATA_MEMBER);
    if (!data || !data->IsString()) return std::nullopt;
    const std::optional<std::string> inner = Compression::DecompressStringGZip(data->AsString());
    if (!inner) return std::nullopt;
    std::optional<JsonValue> table = JsonSerializer::JsonDecode(*inner);
    if (!table || !table->IsObject()) return std::nullopt;
    return std::move(table->AsObject());
}
}  // namespace

void BucketBase::RemoveAnyOldKeys(SaveDataManager&) {}
void BucketBase::TransferAnyKeysToAnotherBucket(SaveDataManager&) {}
void BucketBase::ProcessDataFromDisk() {}
void BucketBase::HandleLegacyServerData() {}
void BucketBase::HandleBucketServerData(const JsonObject&) {}

std::string BucketBase::CutLegacyKey(std::string_view) const {
    return {};
}

void BucketBase::CompareKeysGreater(const JsonObject& serverData, std::string_view paramKey,
                                    std::string_view append) {
    const std::string key = std::string(paramKey) + std::string(append);
    const JsonValue* server = serverData.Find(key);
    const std::optional<int64_t> serverValue = server ? server->ToInt64() : std::nullopt;
    // Without a server integer the local value stays.
    if (!serverValue) return;
    const JsonValue* local = m_data.Find(key);
    const std::optional<int64_t> localValue = local ? local->ToInt64() : std::nullopt;
    // A missing or non-integer local value gives way to the server's. Local 3 and server 5 gives
    // 5; local 5 and server 5 writes nothing, so the bucket is not marked changed.
    if (!localValue || *serverValue > *localValue) SetValue(key, *server);
}

JsonValue BucketBase::GetValue(std::string_view key, const JsonValue& defaultValue, bool& found) const {
    const JsonValue* value = m_data.Find(key);
    found = value != nullptr;
    return found ? *value : defaultValue;
}

const JsonValue* BucketBase::FindValue(std::string_view key) const {
    return m_data.Find(key);
}

void BucketBase::SetValue(std::string_view key, JsonValue value) {
    m_data.Set(std::string(key), std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    if (m_data.Erase(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.Clear();
    engine::PlayerPrefs::DeleteKey(GetBucketKey());
    // The mark makes the next SaveToDisk write an entry even if the table is still empty.
    m_needsSaveToDisk = true;
}

void BucketBase::RegisterKeys(KeyBucketMap& keyBucketDict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        // emplace does not replace an existing mapping, so the first bucket keeps the key; a key
        // listed twice by the same bucket throws too.
        const auto [it, added] = keyBucketDict.emplace(key, this);
        if (!added) {
            throw engine::Error("save data: the key \"" + std::string(key) + "\" of bucket " +
                                GetBucketKey() + " is already registered by bucket " +
                                it->second->GetBucketKey());
        }
    }
}

bool BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk) return true;
    const std::optional<std::string> table = JsonSerializer::JsonEncode(m_data);
    if (!table) {
        engine::Log::Error("save data: bucket " + GetBucketKey() +
                           " holds a value that cannot be written; its last saved entry is kept");
        return false;
    }
    // Measured before compression, since the limit applies to the unpacked text; an entry over it
    // could be stored but not read back.
    if (table->size() > Compression::MAX_DECOMPRESSED_BYTES) {
        engine::Log::Error("save data: bucket " + GetBucketKey() +
                           " is too large to be read back; its last saved entry is kept");
        return false;
    }
    std::string entry;
    if (std::optional<std::string> compressed = Compression::CompressStringGZip(*table)) {
        entry = *JsonSerializer::JsonEncode(JsonValue(MakeEnvelope(std::move(*compressed))));
    } else {
        engine::Log::Warning("save data: bucket " + GetBucketKey() +
                             " could not be compressed; saved as plain JSON");
        entry = *table;
    }
    engine::PlayerPrefs::SetString(GetBucketKey(), entry);
    // Reached only after the entry is handed to the store; the failures above return with the mark
    // still set, so a later call tries again.
    m_needsSaveToDisk = false;
    return true;
}

void BucketBase::LoadFromDisk() {
    m_data.Clear();
    const std::string key = GetBucketKey();
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        if (std::optional<JsonObject> table = ReadEntry(text)) {
            m_data = std::move(*table);
        } else {
            engine::Log::Error("save data: the saved entry of bucket " + key +
                               " cannot be read; the bucket starts empty");
        }
    }
    // Runs also when there was no entry or it was unreadable, so an override must cope with an
    // empty table.
    ProcessDataFromDisk();
}

std::optional<JsonObject> BucketBase::GetCompressedData() const {
    const std::optional<std::string> table = JsonSerializer::JsonEncode(m_data);
    if (!table) return std::nullopt;
    std::optional<std::string> compressed = Compression::CompressStringGZip(*table);
    if (!compressed) return std::nullopt;
    return MakeEnvelope(std::move(*compressed));
}

void BucketBase::HandleServerData(const JsonObject& data) {
    for (const JsonObject::Entry& entry : data) {
        // Local values win: with 4 here and 9 on the server under the same key, 4 stays. A bucket
        // that wants the larger number can call CompareKeysGreater from its hook below.
        if (m_data.Contains(entry.first) || m_keysToIgnoreOnServerLoad.contains(entry.first)) continue;
        SetValue(entry.first, entry.second);
    }
    HandleBucketServerData(data);
}

}  // namespace BNCore
