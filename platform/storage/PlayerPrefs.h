#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferencesStore;

// The preferences face game code calls: PlayerPrefs::SetInt("k", 1), PlayerPrefs::Save(), ...
// Every call goes to the store bound with Bind (the engine world binds its own and unbinds it
// before destroying it).
//
// While nothing is bound, calls go to an in-memory fallback store, so values set then can still be
// read back in the same run; the first change or Save of each unbound stretch logs a warning that
// nothing reaches disk, and Save returns false. Binding a store empties the fallback: values are not
// carried over into a store the player did not write them to.
class PlayerPrefs {
public:
    // nullptr unbinds. The store must outlive its binding.
    static void Bind(PreferencesStore* store);
    static PreferencesStore* Bound();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Flushes the bound store; true when it is on disk.
    static bool Save();
};

}  // namespace engine
