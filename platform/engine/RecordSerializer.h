#pragma once
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/TypeInfo.h"

namespace engine {

// Plain reflected records to and from JSON text: members in registration order with their exact
// names, nested records and lists, vectors as {"x","y",...}, enums as integers, floats in their
// shortest round-trip form. Reading keeps a member's value when the text lacks it, ignores unknown
// members, and fails (leaving the record untouched) on malformed text or a mistyped member.
class RecordSerializer {
public:
    template <class T>
    static std::string ToJson(const T& record) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const FieldRecord& field : TypeOf<T>().fields) {
            field.toRecord(&record, out[field.name]);
        }
        return out.dump();
    }

    // On failure returns false and, when given, sets `error`.
    template <class T>
    static bool FromJson(const std::string& text, T& record, std::string* error = nullptr) {
        nlohmann::json document;
        if (!Parse(text, document, error)) return false;
        T updated = record;
        try {
            for (const FieldRecord& field : TypeOf<T>().fields) {
                const auto it = document.find(field.name);
                if (it == document.end()) continue;
                try {
                    field.fromRecord(&updated, *it);
                } catch (const std::exception& e) {
                    throw Error(field.name + ": " + e.what());
                }
            }
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return false;
        }
        record = std::move(updated);
        return true;
    }

private:
    static bool Parse(const std::string& text, nlohmann::json& out, std::string* error);
};

}  // namespace engine
