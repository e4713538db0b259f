// The backend client's JSON codec against nlohmann-json on the same backend answers (the outer body
// and the "response" text inside it, as the queue decodes them), and a write of the backend cache
// file holding 1,000 records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "backend/cache/ServerCache.h"
#include "backend/json/JSON.h"
#include "backend/records/BackendRecordTypes.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {

using BNServer::JSON;
using BNServer::JsonList;
using BNServer::JsonTable;
using BNServer::JsonValue;

// Texts joined with append: GCC 12 warns falsely (-Wrestrict) on chains of operator+ at -O2.
std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) out.append(part);
    return out;
}

// Mixes 32-bit and 64-bit integers, floats, booleans, nested tables and a list of tables, so no
// single value kind dominates the timing. The generator is taken by reference: each call advances
// it, and the caller's seed decides the whole sequence.
JsonTable PlayerDocument(int i, std::mt19937& random) {
    JsonTable player;
    // The index after the dash keeps ids distinct even if the generator repeats a number. The ids
    // become keys in the answer and in the cache, where a duplicate would replace an earlier
    // record.
    player.Set("object_id", JsonValue(Join({"p", std::to_string(random()), "-", std::to_string(i)})));
    player.Set("object_type", JsonValue("player"));
    player.Set("created_on", JsonValue(int64_t{1735480000123} + i));
    player.Set("updated_on", JsonValue(int64_t{1735480999123} + i * 17));
    player.Set("deleted_on", JsonValue(int32_t{0}));
    player.Set("country", JsonValue(i % 2 ? "NL" : "DE"));
    // Elements of a braced list are evaluated left to right, so the two draws come in a fixed
    // order and the text is reproducible.
    player.Set("push_notification_token",
               JsonValue(Join({"tok_", std::to_string(random()), std::to_string(random())})));
    player.Set("status", JsonValue("active"));
    player.Set("last_active", JsonValue(int64_t{1735481000000} + i));
    player.Set("player_type", JsonValue("standard"));
    player.Set("record_analytics", JsonValue(i % 3 == 0));
    player.Set("advertising_id", JsonValue("38400000-8cf0-11bd-b23e-10b96e40000d"));
    player.Set("vendor_id", JsonValue("900150983CD24FB0D6963F7D28E17F72"));
    // Multi-byte UTF-8, quotes and a newline take the codecs off their plain-text path. Inside an
    // answer the text is escaped twice: a quote becomes \" in the inner text and \\\" in the outer
    // body.
    player.Set("facebook_business_token", JsonValue("Zo\xC3\xAB \"quoted\"\n\xE2\x98\x85"));
    JsonList acquisition;
    for (int a = 0; a < 2; ++a) {
        JsonTable source;
        source.Set("status", JsonValue("done"));
        source.Set("source", JsonValue("organic"));
        source.Set("campaign", JsonValue(Join({"spring_", std::to_string(a)})));
        acquisition.emplace_back(std::move(source));
    }
    player.Set("acquisition", JsonValue(std::move(acquisition)));
    JsonTable balances;
    balances.Set("coin", JsonValue(static_cast<int32_t>(random() % 100000)));
    // Ranges from 0 to 999 / 7, about 142.71. Most sevenths have no exact decimal or binary form,
    // so the number code has long fractions to handle.
    balances.Set("weight", JsonValue(static_cast<float>(random() % 1000) / 7.0f));
    player.Set("balances", JsonValue(std::move(balances)));
    return player;
}

// A backend answer body with `hits` player documents: {"response": "<inner JSON text>"}.
std::string Answer(int hits) {
    // The fixed seed gives the same text on every run, so both codecs work on identical bytes.
    std::mt19937 random(42);
    JsonTable hitTable;
    JsonList order;
    for (int i = 0; i < hits; ++i) {
        JsonTable player = PlayerDocument(i, random);
        // Copied out before the document is moved into the table two lines below.
        const std::string id = *player.Find("object_id")->TryGet<std::string>();
        order.emplace_back(id);
        hitTable.Set(id, JsonValue(std::move(player)));
    }
    JsonTable resources;
    resources.Set("hits", JsonValue(std::move(hitTable)));
    resources.Set("order", JsonValue(std::move(order)));
    JsonTable status;
    status.Set("code", JsonValue(int32_t{200}));
    status.Set("message", JsonValue("OK"));
    JsonTable inner;
    inner.Set("status", JsonValue(std::move(status)));
    inner.Set("resources", JsonValue(std::move(resources)));
    inner.Set("time", JsonValue(int64_t{1735481234567}));
    JsonTable outer;
    // The inner document becomes text first and is then stored as a plain string, which is why
    // reading an answer takes two decodes.
    outer.Set("response", JsonValue(*JSON::JsonEncode(JsonValue(std::move(inner)))));
    return *JSON::JsonEncode(JsonValue(std::move(outer)));
}

// Both texts are built on the first call, whichever size is asked for, and kept until the process
// ends. A count up to 4 gets the small body and anything above gets the 2,000-hit one, so a new
// size such as 100 needs its own text here. The benchmarks call this before their timed loops.
const std::string& AnswerText(int hits) {
    static const std::string small = Answer(4);
    static const std::string large = Answer(2000);
    return hits <= 4 ? small : large;
}

void BM_AnswerDecodeOurs(benchmark::State& state) {
    const std::string& body = AnswerText(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const JsonValue outer = JSON::JsonDecode(body);
        const std::string& text = *outer.TryGet<JsonTable>()->Find("response")->TryGet<std::string>();
        const JsonValue inner = JSON::JsonDecode(text);
        // Both texts are parsed in each iteration, so both count towards the throughput.
        bytes = body.size() + text.size();
        benchmark::DoNotOptimize(inner);
    }
    // The size of the last iteration stands for all of them, since the body does not change.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_AnswerDecodeOurs)->Arg(4)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_AnswerDecodeNlohmann(benchmark::State& state) {
    const std::string& body = AnswerText(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const nlohmann::json outer = nlohmann::json::parse(body);
        // get_ref refers to the string held inside outer, so no copy is timed; outer has to
        // outlive the reference.
        const std::string& text = outer["response"].get_ref<const std::string&>();
        const nlohmann::json inner = nlohmann::json::parse(text);
        bytes = body.size() + text.size();
        benchmark::DoNotOptimize(inner);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_AnswerDecodeNlohmann)->Arg(4)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Only the inner document is encoded, and the two decodes that produce it happen before timing
// starts. No byte count is set, so the two encoders are compared by time per iteration.
void BM_AnswerEncodeOurs(benchmark::State& state) {
    const JsonValue outer = JSON::JsonDecode(AnswerText(2000));
    const JsonValue inner =
        JSON::JsonDecode(*outer.TryGet<JsonTable>()->Find("response")->TryGet<std::string>());
    for (auto _ : state) {
        std::optional<std::string> text = JSON::JsonEncode(inner);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AnswerEncodeOurs)->Unit(benchmark::kMicrosecond);

void BM_AnswerEncodeNlohmann(benchmark::State& state) {
    const nlohmann::json outer = nlohmann::json::parse(AnswerText(2000));
    const nlohmann::json inner = nlohmann::json::parse(outer["response"].get_ref<const std::string&>());
    for (auto _ : state) {
        // dump without an indent writes compact text, with no line breaks or padding to inflate
        // the work.
        std::string text = inner.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AnswerEncodeNlohmann)->Unit(benchmark::kMicrosecond);

// 1,000 cached records (players with their acquisitions, and banks), every one marked for the file,
// written as the game writes the cache: body, gzip, temp file, fsync, rotation.
void BM_CacheWrite1000Records(benchmark::State& state) {
    // Log messages are dropped, so printing them does not add to the measured time.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::World world;
    BNServer::RegisterBuiltInRecordTypes();
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/rh-bench-cache-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    BNServer::ServerCache cache(BNServer::ServerCache::Hooks{});
    cache.SetFolder(folder);
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<BNServer::ServerObjectBase> record;
        JsonTable table = PlayerDocument(i, random);
        // Records 3, 7, 11 and so on become banks: 250 banks and 750 players. A bank is parsed
        // from the same player document with only its type text replaced.
        if (i % 4 == 3) {
            table.Set("object_type", JsonValue("bank"));
            record = std::make_shared<BNServer::Bank>();
        } else {
            record = std::make_shared<BNServer::Player>();
        }
        const std::string id = *table.Find("object_id")->TryGet<std::string>();
        record->ParseResponse(table, true);
        record->SetWriteToDisk(true);
        cache.SetObject(id, record);
    }
    // The cache is filled once above, so the loop times the write and not the parsing of records.
    for (auto _ : state) {
        if (!cache.WriteOutSerializeCache()) state.SkipWithError("the cache write failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CacheWrite1000Records)->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to main, so this source has to be linked as a program of its own.
BENCHMARK_MAIN();
