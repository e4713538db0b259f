#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/mapping/ServerObjectBase.h"
#include "backend/mapping/ValueCasts.h"

namespace BNServer {

// How each kind of record field is read from and written to dynamic values. The kinds a mapping
// may target:
//   bool, int32_t, int64_t, float, std::string, JsonTable           plain values
//   std::shared_ptr<R>, R a record class                             a nested record (none allowed)
//   std::optional<std::vector<E>>, E any kind here                   an array (none allowed)
//   std::map<std::string, V>, V any kind here                        a map from text
// Any other field type fails to compile at its AddMapping.
//
// Each codec has three readers, one per place a value can stand: a field of a record, a value of
// a map, an item of an array, since a record, an array and a map each read differently there.
template <class F, class = void>
struct FieldCodec;

namespace detail {
inline const JsonTable& TableOrEmpty(const JsonValue& value) {
    static const JsonTable empty;
    const JsonTable* table = value.TryGet<JsonTable>();
    return table != nullptr ? *table : empty;
}
inline const JsonList& ListOrEmpty(const JsonValue& value) {
    static const JsonList empty;
    const JsonList* list = value.TryGet<JsonList>();
    return list != nullptr ? *list : empty;
}
}  // namespace detail

// Plain values: stored when the kind matches, else when the cast succeeds, else left as they are.
template <class P>
struct PlainFieldCodec {
    static bool ReadPlain(P& out, const JsonValue& value) { return ValueCasts::TryToCast(value, out); }
    static void ReadField(P& field, const JsonValue& value, bool) { ReadPlain(field, value); }
    static bool ReadMapValue(P& slot, const JsonValue& value) { return ReadPlain(slot, value); }
    static void ReadArrayItem(P& slot, const JsonValue& item, bool) { ReadPlain(slot, item); }
    static JsonValue Write(const P& field, bool) { return JsonValue(field); }
};

template <>
struct FieldCodec<bool> : PlainFieldCodec<bool> {};
template <>
struct FieldCodec<int32_t> : PlainFieldCodec<int32_t> {};
template <>
struct FieldCodec<int64_t> : PlainFieldCodec<int64_t> {};
template <>
struct FieldCodec<float> : PlainFieldCodec<float> {};
template <>
struct FieldCodec<std::string> : PlainFieldCodec<std::string> {};
template <>
struct FieldCodec<JsonTable> : PlainFieldCodec<JsonTable> {};

// A nested record: read from the table under the key (an empty table when the value is not one),
// into the current record or a new one, which keeps the table and is marked populated.
template <class R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<ServerObjectBase, R>>> {
    static void ReadRecord(std::shared_ptr<R>& slot, const JsonValue& value) {
        const JsonTable& table = detail::TableOrEmpty(value);
        if (!slot) slot = std::make_shared<R>();
        slot->SetResponseData(table);
        slot->ParseResponseInternal(table, false);
        slot->SetPopulated(true);
    }
    static void ReadField(std::shared_ptr<R>& field, const JsonValue& value, bool) {
        ReadRecord(field, value);
    }
    static bool ReadMapValue(std::shared_ptr<R>& slot, const JsonValue& value) {
        ReadRecord(slot, value);
        return true;
    }
    static void ReadArrayItem(std::shared_ptr<R>& slot, const JsonValue& item, bool) {
        slot = std::make_shared<R>();  // one new record per item
        ReadRecord(slot, item);
    }
    static JsonValue Write(const std::shared_ptr<R>& field, bool onlyUploadable) {
        return field ? JsonValue(field->GenerateHashTable(onlyUploadable)) : JsonValue(JsonTable{});
    }
};

// An array: an empty list leaves the field as it was unless initEmptyArrays; otherwise a new
// array with one slot per item.
template <class E>
struct FieldCodec<std::optional<std::vector<E>>> {
    using Array = std::optional<std::vector<E>>;

    static void Fill(Array& out, const JsonList& list, bool initEmptyArrays) {
        std::vector<E> items;
        items.reserve(list.size());
        for (const JsonValue& item : list) {
            E slot{};
            FieldCodec<E>::ReadArrayItem(slot, item, initEmptyArrays);
            items.push_back(std::move(slot));
        }
        out = std::move(items);
    }
    static void ReadField(Array& field, const JsonValue& value, bool initEmptyArrays) {
        const JsonList& list = detail::ListOrEmpty(value);
        if (!list.empty() || initEmptyArrays) Fill(field, list, initEmptyArrays);
    }
    static bool ReadMapValue(Array& slot, const JsonValue& value) {
        Fill(slot, detail::ListOrEmpty(value), true);
        return true;
    }
    static void ReadArrayItem(Array& slot, const JsonValue& item, bool initEmptyArrays) {
        const JsonList& list = detail::ListOrEmpty(item);
        if (!list.empty() || initEmptyArrays) {
            Fill(slot, list, initEmptyArrays);
        } else {
            slot.reset();
        }
    }
    static JsonValue Write(const Array& field, bool onlyUploadable) {
        if (!field) return JsonValue();
        JsonList list;
        list.reserve(field->size());
        for (const E& item : *field) list.push_back(FieldCodec<E>::Write(item, onlyUploadable));
        return JsonValue(std::move(list));
    }
};

// A map from text: every non-null member of the source table is read into the existing entry of
// its key or a new one, and stored when it reads.
template <class V>
struct FieldCodec<std::map<std::string, V>> {
    using Map = std::map<std::string, V>;

    static void Fill(Map& map, const JsonTable& table) {
        for (const auto& [key, value] : table) {
            if (value.IsNull()) continue;
            const auto it = map.find(key);
            V slot = it != map.end() ? it->second : V{};
            if (FieldCodec<V>::ReadMapValue(slot, value)) map[key] = std::move(slot);
        }
    }
    static void ReadField(Map& field, const JsonValue& value, bool) {
        Fill(field, detail::TableOrEmpty(value));
    }
    static bool ReadMapValue(Map& slot, const JsonValue& value) {
        Fill(slot, detail::TableOrEmpty(value));
        return true;
    }
    static void ReadArrayItem(Map& slot, const JsonValue& item, bool) {
        slot = Map{};
        Fill(slot, detail::TableOrEmpty(item));
    }
    static JsonValue Write(const Map& field, bool onlyUploadable) {
        JsonTable table;
        for (const auto& [key, value] : field) table.Set(key, FieldCodec<V>::Write(value, onlyUploadable));
        return JsonValue(std::move(table));
    }
};

}  // namespace BNServer
