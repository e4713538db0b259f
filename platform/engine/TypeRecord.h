#pragma once
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Asset;
class Component;
class ReadContext;
class RemapContext;

// One reflected field of a type. The erased pointer is always a pointer to the registered type.
struct FieldRecord {
    std::string name;
    // Authored value (scene, template or data-asset JSON) into the field; throws engine::Error.
    std::function<void(void* self, const nlohmann::json& value, ReadContext& context)> read;
    // Copies the field from an original to its copy, remapping references into the copied tree.
    std::function<void(const void* source, void* target, RemapContext& remap)> copy;
    // The record serializer's form of the field.
    std::function<void(const void* self, nlohmann::ordered_json& out)> toRecord;
    // Throws engine::Error when the text's value does not fit the field.
    std::function<void(void* self, const nlohmann::json& value)> fromRecord;
};

// One bindable method: no argument or one argument, taken from the binding or from the event.
struct MethodRecord {
    std::string name;
    bool takesArgument = false;
    std::type_index argumentType = typeid(void);
    std::function<void(void* self, const std::any& argument)> call;
    // Authored argument into the method's argument type; empty when the type cannot be authored.
    std::function<std::any(const nlohmann::json& value, ReadContext& context)> readArgument;
};

// Everything the engine knows about a reflected type: built once per type, then read-only.
struct TypeRecord {
    std::string name;
    std::type_index type = typeid(void);
    int executionOrder = 0;
    std::vector<FieldRecord> fields;
    std::vector<MethodRecord> methods;
    // Set for component types that can be made without arguments.
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> fromComponent;
    // Set for data-asset types.
    std::function<std::shared_ptr<Asset>()> createAsset;
    std::function<void*(Asset*)> fromAsset;

    const FieldRecord* FindField(std::string_view fieldName) const;
    const MethodRecord* FindMethod(std::string_view methodName) const;
};

}  // namespace engine
