// The service layer's JSON coder against nlohmann-json on the same 1 MB document, and a full save
// of the fourteen save buckets with typical contents.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/json/JsonSerializer.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/BucketRotHarvester.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

namespace {

using BNCore::JsonArray;
using BNCore::JsonObject;
using BNCore::JsonSerializer;
using BNCore::JsonValue;

// About 1 MB of analytics-like events: flat snake_case members of every value class, a nested
// record and a short list, some text with escapes and non-ASCII characters.
const std::string& Document() {
    // The lambda runs once, on the first call, and the benchmarks share the resulting text. They
    // call this before their timing loops, so building it is not measured.
    static const std::string text = [] {
        // The fixed seed gives the same number sequence on each run, so results from two runs of
        // one build refer to the same document.
        std::mt19937 random(42);
        JsonArray events;
        std::string out;
        int i = 0;
        do {
            JsonObject event;
            event.Set("event_info_type", JsonValue(i % 3 ? "player_interaction" : "game_level_progress"));
            // The base needs more than 32 bits, so the sum must stay in int64_t; i = 2 gives
            // 1661263025406.
            event.Set("event_info_created", JsonValue(int64_t{1661263023412} + i * 997));
            // Runs from -12 (i = 0) to 11 (i = 23), so negative integers occur too.
            event.Set("event_info_timezone_offset", JsonValue(static_cast<int32_t>(i % 24) - 12));
            event.Set("app_session_id", JsonValue(std::to_string(random()) + std::to_string(random())));
            event.Set("game_info_id", JsonValue("rotharvester"));
            event.Set("game_vendor_id",
                      JsonValue("9001509" + std::to_string(random()) + "CD24FB0D6963F7D28E17F72"));
            event.Set("game_level", JsonValue(static_cast<int32_t>(random() % 500)));
            event.Set("game_stage_context",
                      JsonValue("l" + std::to_string(i % 40) + "s" + std::to_string(i % 5)));
            // Dividing by 7 leaves long fractions, which cost more to print and parse than round
            // numbers. The score is a float and the balance below a double, so both widths occur.
            event.Set("game_score", JsonValue(static_cast<float>(random() % 100000) / 7.0f));
            event.Set("game_cash_balance", JsonValue(static_cast<double>(random()) / 3.0));
            event.Set("game_ftue_done", JsonValue(i % 2 == 0));
            // The quotes and the newline need escaping in JSON, while the two- and three-byte
            // UTF-8 sequences take the path for non-ASCII text.
            event.Set("game_player_name", JsonValue("Zo\xC3\xAB \"the\" harvester\n\xE2\x98\x85"));
            JsonObject device;
            device.Set("model", JsonValue("Linux desktop"));
            device.Set("dpi", JsonValue(160.0f + static_cast<float>(i % 7)));
            device.Set("memory_mb", JsonValue(static_cast<int32_t>(7800 + i % 300)));
            event.Set("game_device", JsonValue(std::move(device)));
            event.Set("game_segments", JsonValue(JsonArray{JsonValue("a"), JsonValue("b"),
                                                           JsonValue(static_cast<int32_t>(i)), JsonValue()}));
            events.emplace_back(std::move(event));
            ++i;
            // Encoding after every event would make the build quadratic, so the size is refreshed
            // once per 256 events. Between refreshes the loop condition sees the old size, hence
            // the document holds a multiple of 256 events and may pass 1 MiB by part of a batch.
            if (i % 256 == 0) out = *JsonSerializer::JsonEncode(JsonValue(events));
        } while (out.size() < (1u << 20));
        return out;
    }();
    return text;
}

// The tree is local to the loop body, so the measured time covers freeing it as well as building
// it. The nlohmann version has the same shape, which keeps the two comparable.
void BM_JsonDecodeOurs(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        std::optional<JsonValue> tree = JsonSerializer::JsonDecode(text);
        benchmark::DoNotOptimize(tree);
    }
    // Total input bytes over all iterations, from which the library derives bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDecodeOurs)->Unit(benchmark::kMillisecond);

void BM_JsonDecodeNlohmann(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDecodeNlohmann)->Unit(benchmark::kMillisecond);

// The tree is decoded once before the loop, so only encoding and the release of the output string
// are timed.
void BM_JsonEncodeOurs(benchmark::State& state) {
    const JsonValue tree = *JsonSerializer::JsonDecode(Document());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::optional<std::string> text = JsonSerializer::JsonEncode(tree);
        // Kept outside the loop because the text dies with each iteration. The tree is constant,
        // so the last length stands for all of them.
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonEncodeOurs)->Unit(benchmark::kMillisecond);

// dump() without arguments writes compact text, and nlohmann's default object type keeps its keys
// sorted. Its output may therefore differ in length from the other coder's, and each encode
// benchmark computes its rate from its own output size.
void BM_JsonEncodeNlohmann(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(Document());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tree.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonEncodeNlohmann)->Unit(benchmark::kMillisecond);

class GameBuckets final : public BNCore::SaveDataManager::IDelegate {
public:
    // Appends to the list it is given and hands over ownership of both buckets.
    void CreateProjectBuckets(BNCore::SaveDataManager::BucketList& buckets) override {
        buckets.push_back(std::make_unique<BNCore::BucketGameplaySubmodule>());
        buckets.push_back(std::make_unique<BNCore::BucketRotHarvester>());
    }
};

// What a player's buckets typically hold after some hours of play.
void FillTypical(BNCore::SaveDataManager& save) {
    // The second argument tells apart entries that share a key, such as one amount per currency or
    // one list per level below; it stays empty where a key has a single entry.
    save.SetString("vendor_id", "", "900150983CD24FB0D6963F7D28E17F72");
    for (const char* key :
         {"stats_session_count", "stats_boot_count", "stats_session_count_this_version",
          "stats_boot_count_this_version", "total_number_of_plays", "interstitials_watched"}) {
        save.SetInt(key, "", 42);
    }
    save.SetLong("stats_install_time", "", 1661263023412);
    save.SetLong("stats_session_finished_time_stamp", "", 1661263999999);
    save.SetFloat("accumulative_session_time", "", 12345.5f);
    save.SetString("current_install_version", "", "1.0.1.880");
    save.SetString("original_install_version", "", "1.0.0.700");
    save.SetString("debugger_settings", "", "{\"showFps\":false,\"logLevel\":2}");
    save.SetInt("progress_manager_level_index", "", 12);
    save.SetInt("progress_manager_stage_index", "", 3);
    save.SetBool("IDFA_HARD_ANSWERED", "", true);
    save.SetBool("IDFA_HARD_ACCEPTED", "", false);
    save.SetBool("agreed_", "analytics", true);
    save.SetLong("time_agreed_", "analytics", 1661263023412);
    save.SetBool("MUSIC_ENABLED", "", true);
    save.SetBool("SFX_ENABLED", "", true);
    save.SetBool("haptic_enabled", "", true);
    save.SetString("AB_TEST_GROUP", "test_17", "B");
    // Matches the six events built below; change both together.
    save.SetInt("item_count", "", 6);
    std::string heldEvents;
    for (int i = 0; i < 6; ++i) {
        // The objects are appended back to back, without commas or enclosing brackets, and stored
        // as one plain string.
        heldEvents +=
            "{\"event_info_type\":\"player_interaction\", \"event_info_created\":1661263023412, "
            "\"app_session_id\":\"5577006791947779410\", \"game_info_id\":\"rotharvester\", "
            "\"game_vendor_id\":\"900150983CD24FB0D6963F7D28E17F72\", \"game_level\":12}";
    }
    save.SetString("item_json", "", heldEvents);
    save.SetBool("sent_player_install_event", "", true);
    save.SetBool("migrated_to_appsflyer", "", true);
    save.SetInt("attr_total_impressions", "", 120);
    save.SetFloat("attr_total_revenue", "", 1.75f);
    save.SetInt("current_cv", "", 5);
    save.SetFloat("revenue_since_last_cv_update", "", 0.25f);
    save.SetFloat("session_time_since_last_cv_update", "", 300.0f);
    for (const char* currency : {"coin", "zombie_green", "zombie_red", "zombie_blue", "zombie_boss"}) {
        save.SetInt("simple_bank_money", currency, 123456);
    }
    for (const char* upgrade : {"upgrade_car_power", "upgrade_car_speed", "upgrade_car_capacity",
                                "upgrade_blades_damage", "upgrade_blades_range", "upgrade_gun_damage",
                                "upgrade_gun_cd", "upgrade_bomb_damage", "upgrade_bomb_cd"}) {
        save.SetInt("upgrade_manager_upgrade", upgrade, 17);
        save.SetFloat("upgrade_decay", upgrade, 0.95f);
    }
    save.SetLong("while_away_time_stamp", "", 1661263023412);
    save.SetList<std::string>("unlocked_items", "ociid", {"hat_1", "hat_2", "wheel_3", "paint_4"});
    save.SetList<std::string>("equiped_items", "ociid", {"hat_2", "wheel_3"});
    // Most of the volume comes from here: 12 levels with 60 floats and 20 strings each make 720
    // floats and 240 strings. The spawn values run from 0 to 73.75.
    for (int level = 1; level <= 12; ++level) {
        const std::string sub = std::to_string(level);
        save.SetInt("tolat_heads_collected", sub, 250 * level);
        std::vector<float> zombies;
        for (int z = 0; z < 60; ++z) zombies.push_back(static_cast<float>(z) * 1.25f);
        save.SetList<float>("zombies_spawn_data", sub, zombies);
        // Twenty equal strings compress very well, which keeps stored_bytes low; more varied text
        // would raise it.
        std::vector<std::string> collectables(20, "zombie_green:12.5:-3.25");
        save.SetList<std::string>("saved_collectables", sub, collectables);
    }
    save.SetBool("shop_station_ftue_shown", "", true);
    save.SetBool("furnace_station_ftue_shown", "", true);
    save.SetInt("furnace_deposit_head", "", 900);
}

// Every bucket changed, then Save: encode, compress and store all fourteen, then flush.
void SaveAllBuckets(benchmark::State& state, const std::string& path) {
    // Swallows log output, so that printing neither adds to the timings nor mixes with the report.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::PreferencesStore store(path);
    // The binding is global while the store is local, so it has to be undone before this function
    // returns.
    engine::PlayerPrefs::Bind(&store);
    GameBuckets hook;
    BNCore::SaveDataManager save;
    save.Initialise(&hook);
    FillTypical(save);
    // The first full save happens outside the loop; the timed saves then replace existing entries.
    save.Save();
    int32_t touch = 0;
    for (auto _ : state) {
        // A new value each time, so every entry and the file really change.
        ++touch;
        // Writes to each bucket directly, so even one that FillTypical left alone has a change to
        // save. The cost of these small writes is part of the measured time.
        for (const auto& bucket : save.Buckets()) bucket->SetValue("bench_touch", JsonValue(touch));
        benchmark::DoNotOptimize(save.Save());
    }
    // Adds up the string values only, as left by the last save; key lengths and values of other
    // types are not counted.
    std::size_t stored = 0;
    for (const auto& [key, value] : store.Entries()) {
        if (const auto* text = std::get_if<std::string>(&value)) stored += text->size();
    }
    state.counters["stored_bytes"] = static_cast<double>(stored);
    engine::PlayerPrefs::Bind(nullptr);
    engine::Log::SetSink({});
}

void BM_SaveAllBucketsInMemoryStore(benchmark::State& state) {
    // With an empty path no file is written, so the gap to the file benchmark below shows what the
    // flush costs.
    SaveAllBuckets(state, "");
}
BENCHMARK(BM_SaveAllBucketsInMemoryStore)->Unit(benchmark::kMicrosecond);

// Includes the store's atomic file flush (temp file, fsync, rename, fsync of the folder).
void BM_SaveAllBucketsWithFileFlush(benchmark::State& state) {
    // The process id keeps two benchmark processes running at once from sharing a file.
    const std::string dir =
        std::filesystem::temp_directory_path() / ("rh-save-bench-" + std::to_string(getpid()));
    SaveAllBuckets(state, dir + "/prefs.json");
    // The store was local to SaveAllBuckets and is gone by now, so nothing still uses the folder.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllBucketsWithFileFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
