#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine::animjson {

// Small checked readers for the clip and controller files; each throws engine::Error naming
// `where` (a path inside the document such as "curves[2].keys[0].time").
void RequireObject(const nlohmann::json& j, const std::string& where);
// Refuses keys outside `allowed` (catches misspelt fields).
void CheckKeys(const nlohmann::json& j, std::initializer_list<std::string_view> allowed,
               const std::string& where);
float ReadFloat(const nlohmann::json& j, const std::string& where);
int ReadInt(const nlohmann::json& j, const std::string& where);
bool ReadBool(const nlohmann::json& j, const std::string& where);
std::string ReadString(const nlohmann::json& j, const std::string& where);
const nlohmann::json& ReadArray(const nlohmann::json& j, const std::string& where);
// The document of a file's bytes; throws engine::Error when it is not JSON.
nlohmann::json Parse(const std::string& text);

}  // namespace engine::animjson
