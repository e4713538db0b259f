/*
 * Tests the cache file on disk: its envelope, the two generations ".gz1" (newest) and ".gz2"
 * (previous), and what loading does when one of them cannot be read. Most tests first write two
 * generations holding different players, then damage a file or make a write fail, and tell from
 * the player a fresh cache finds which generation was read. A load goes from the newest file to
 * the previous one and can end at the copy shipped with the app. The version list used to pick
 * diffs is tested at the end.
 */
#include <gtest/gtest.h>

#include "backend/cache/CacheEnvelope.h"
#include "backend/cache/CacheVersions.h"
#include "platform/device/CrashReporter.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/backend/cache/CacheTestWorld.h"

using namespace BNServer;

namespace {
constexpr const char* GZ1 = "mirel_cache.dat.gz1";
constexpr const char* GZ2 = "mirel_cache.dat.gz2";

// Builds the envelope's four length bytes, lowest byte first: 300 becomes 2C 01 00 00. The cast to
// unsigned keeps the shifts well defined for negative lengths, so -1 becomes four FF bytes.
std::string LengthPrefix(int32_t length) {
    std::string prefix;
    for (int shift = 0; shift < 32; shift += 8)
        prefix.push_back(static_cast<char>((static_cast<uint32_t>(length) >> shift) & 0xFF));
    return prefix;
}

// Gives an empty string when the envelope is refused and drops the reason, so a caller that needs
// to tell failure from an empty body must call Unwrap itself.
std::string BodyOf(const std::string& file) {
    std::string whyNot;
    return CacheEnvelope::Unwrap(file, ServerCache::MAX_BODY_BYTES, whyNot).value_or("");
}
}  // namespace

class CacheFileTest : public CacheTestWorld {
protected:
    // ".gz2" holding player "old", ".gz1" holding player "new".
    void WriteTwoGenerations() {
        auto cache = MakeCache();
        cache->SetObject("old", Record<Player>(R"({"object_id": "old", "country": "A"})"));
        ASSERT_TRUE(cache->WriteOutSerializeCache());
        // Removing the first player before the second write leaves exactly one player in each
        // file, which is what lets LoadedPlayer name the generation.
        cache->RemoveObject("old");
        cache->SetObject("new", Record<Player>(R"({"object_id": "new", "country": "B"})"));
        ASSERT_TRUE(cache->WriteOutSerializeCache());
    }
    // Which of the two players a fresh cache reads.
    std::string LoadedPlayer() {
        // A new cache is needed for each reading, since one that was already filled would answer
        // from memory.
        auto cache = MakeCache();
        cache->LoadCache();
        if (cache->GetObject("new")) return "new";
        if (cache->GetObject("old")) return "old";
        return "none";
    }
};

TEST_F(CacheFileTest, WriteRotatesTheGenerations) {
    auto cache = MakeCache();
    cache->SetObject("a", Record<Player>(R"({"object_id": "a"})"));
    ASSERT_TRUE(cache->WriteOutSerializeCache());
    // Keeps the bytes of the first write, to prove below that rotation moves the file unchanged
    // into ".gz2".
    const std::string first = Bytes(GZ1);
    EXPECT_FALSE(Has(GZ2));
    cache->SetObject("b", Record<Player>(R"({"object_id": "b"})"));
    ASSERT_TRUE(cache->WriteOutSerializeCache());
    EXPECT_EQ(Bytes(GZ2), first);
    EXPECT_NE(Bytes(GZ1), first);
    EXPECT_NE(BodyOf(Bytes(GZ1)).find("\"b\""), std::string::npos);
    // The envelope: the exact body length, little-endian, then the gzip stream.
    const std::string file = Bytes(GZ1);
    EXPECT_EQ(file.substr(0, 4), LengthPrefix(static_cast<int32_t>(BodyOf(file).size())));
    // 1F 8B are the two bytes every gzip stream starts with; they follow directly after the four
    // length bytes.
    EXPECT_EQ(static_cast<unsigned char>(file[4]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(file[5]), 0x8B);
    // The temporary file used for writing must be gone after a successful write.
    EXPECT_FALSE(Has(std::string(GZ1) + ".new"));
}

// Each entry breaks the newest file in another way: the length field, the start of the stream, its
// end or its contents. The result must be the same for all of them, a load from ".gz2".
TEST_F(CacheFileTest, UnreadableNewestGenerationFallsBackToThePrevious) {
    WriteTwoGenerations();
    const std::string good = Bytes(GZ1);
    EXPECT_EQ(LoadedPlayer(), "new");
    const struct {
        const char* what;
        std::string bytes;
    } faults[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut after the length", good.substr(0, 4)},
        {"empty", ""},
        {"not gzip", LengthPrefix(10) + "0123456789abcdef"},
        {"negative length", LengthPrefix(-1) + good.substr(4)},
        {"length above 64 MB", LengthPrefix((64 << 20) + 1) + good.substr(4)},
        {"flipped byte in the stream", good.substr(0, 20) + char(good[20] ^ 0x55) + good.substr(21)},
    };
    for (const auto& fault : faults) {
        // Only ".gz1" is overwritten in the loop, so the previous generation stays readable for
        // every entry.
        Put(GZ1, fault.bytes);
        auto cache = MakeCache();
        cache->LoadCache();
        EXPECT_TRUE(cache->GetObject("old")) << fault.what;
        EXPECT_FALSE(cache->GetObject("new")) << fault.what;
        // The number names the generation the load ended on, so 2 proves that the first one was
        // tried and given up.
        EXPECT_EQ(cache->GetFileToLoad(), 2) << fault.what;
    }
    // Only ".gz2" there: the first try fails and the second reads it.
    engine::Files::Delete(PathOf(GZ1));
    EXPECT_EQ(LoadedPlayer(), "old");
}

TEST_F(CacheFileTest, FileToLoadChoosesTheGenerationOnce) {
    WriteTwoGenerations();
    // Generation 2 first, then 3 (which does not exist).
    engine::PlayerPrefs::SetInt(ServerCache::FILE_TO_LOAD, 2);
    auto cache = MakeCache();
    cache->LoadCache();
    EXPECT_TRUE(cache->GetObject("old"));
    // Loading resets the setting to -1, so the choice holds for one start; that is why it has to
    // be set again for the second cache below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServerCache::FILE_TO_LOAD, 0), -1);
    Put(GZ2, "broken");
    engine::PlayerPrefs::SetInt(ServerCache::FILE_TO_LOAD, 2);
    auto second = MakeCache();
    second->LoadCache();
    // Loading moves on from the requested number, 2 to 3, so the good file at ".gz1" does not stop
    // the count.
    EXPECT_EQ(second->GetFileToLoad(), 3);
    EXPECT_FALSE(second->GetObject("old"));
}

// The length is an upper bound for the body, not an exact demand. A complete stream that ends
// early or carries trailing zero bytes still loads, whereas the stream cut in half in the test
// above is refused.
TEST_F(CacheFileTest, LengthFieldLargerThanTheBodyIsAccepted) {
    WriteTwoGenerations();
    const std::string body = BodyOf(Bytes(GZ1));
    // Files of earlier versions: the stream holds the body and zero bytes up to the length.
    const std::string padded = body + std::string(64, '\0');
    std::string file = CacheEnvelope::Wrap(padded).value();
    Put(GZ1, file);
    EXPECT_EQ(LoadedPlayer(), "new");
    // A length beyond what a complete stream holds.
    file = LengthPrefix(static_cast<int32_t>(body.size() + 1000)) + CacheEnvelope::Wrap(body)->substr(4);
    Put(GZ1, file);
    EXPECT_EQ(LoadedPlayer(), "new");
}

TEST_F(CacheFileTest, DecompressionStopsAtTheLength) {
    // A small file claiming a small body whose stream inflates to far more.
    const std::string huge(8 << 20, 'x');
    // The stream inflates to 8 MiB but the length says 100, so exactly 100 bytes may come out;
    // otherwise the size of the output would be set by the stream and not by the checked length.
    const std::string file = LengthPrefix(100) + CacheEnvelope::Wrap(huge)->substr(4);
    std::string whyNot;
    const auto body = CacheEnvelope::Unwrap(file, ServerCache::MAX_BODY_BYTES, whyNot);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->size(), 100u);
}

TEST_F(CacheFileTest, FailedWriteKeepsTheGoodGenerations) {
    WriteTwoGenerations();
    const std::string gz1 = Bytes(GZ1);
    const std::string gz2 = Bytes(GZ2);
    // Covers a failure at each of four steps of a write. Both files must stay byte for byte the
    // same, so a failed rename may not leave the generations half rotated.
    for (engine::FlushStep step : {engine::FlushStep::OpenTemp, engine::FlushStep::WriteTemp,
                                   engine::FlushStep::SyncTemp, engine::FlushStep::Rename}) {
        auto cache = MakeCache();
        cache->LoadCache();
        cache->SetObject("third", Record<Player>(R"({"object_id": "third"})"));
        // The hook returns false for the one step that is to fail and true for the others.
        cache->SetWriteFaultHook([step](engine::FlushStep at) { return at != step; });
        EXPECT_FALSE(cache->WriteOutSerializeCache()) << engine::FlushStepName(step);
        EXPECT_EQ(Bytes(GZ1), gz1) << engine::FlushStepName(step);
        EXPECT_EQ(Bytes(GZ2), gz2) << engine::FlushStepName(step);
        EXPECT_EQ(LoadedPlayer(), "new") << engine::FlushStepName(step);
    }
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Failed to serialize. Reason: "));
    const auto& lines = engine::CrashReporter::Get().Lines();
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // of the line.
    EXPECT_EQ(lines.back().rfind("WriteOutSerializeCache failed, vendorID: ", 0), 0u);
    EXPECT_NE(lines.back().find(", playerID: player-7"), std::string::npos);
    EXPECT_EQ(engine::CrashReporter::Get().Exceptions().back(), "WriteOutSerializeCache");
}

TEST_F(CacheFileTest, ABodyThatCannotBeWrittenKeepsTheGoodGenerations) {
    WriteTwoGenerations();
    const std::string gz1 = Bytes(GZ1);
    auto cache = MakeCache();
    auto rarity = std::make_shared<ItemRarity>();
    rarity->objectID = "r";
    // JSON has no form for NaN, so the body itself cannot be produced. The value is set on the
    // object because no JSON text given to Record could carry it.
    rarity->weight = std::numeric_limits<float>::quiet_NaN();
    rarity->SetPopulated(true);
    rarity->SetWriteToDisk(true);
    cache->SetObject("r", rarity);
    EXPECT_FALSE(cache->WriteOutSerializeCache());
    EXPECT_EQ(Bytes(GZ1), gz1);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Failed to serialize. Reason: "));
}

TEST_F(CacheFileTest, UnreadableLocalBodiesAreDeletedAndTheBakedCopyTaken) {
    // A baked copy shipped with the app, in the envelope layout.
    {
        // Produces the shipped copy with the normal writer, then moves its bytes to the asset
        // path, so the layout matches what the loader expects.
        auto baked = MakeCache();
        baked->SetObject("baked", Record<Player>(R"({"object_id": "baked"})"));
        ASSERT_TRUE(baked->WriteOutSerializeCache());
        const std::string bytes = Bytes(GZ1);
        WriteAsset("Resources/Configs/mirel_cache_serialized.bytes", bytes);
        engine::Files::Delete(PathOf(GZ1));
    }
    // Local generations whose envelopes are sound but whose bodies are not cache bodies.
    const std::string notABody = CacheEnvelope::Wrap(R"({"format": "something else"})").value();
    Put(GZ1, notABody);
    Put(GZ2, notABody);
    auto cache = MakeCache();
    cache->LoadCache();
    EXPECT_TRUE(cache->GetObject("baked"));
    // Both local files unwrap without error but hold the wrong format, so they are deleted and the
    // shipped copy supplies the records.
    EXPECT_FALSE(Has(GZ1));
    EXPECT_FALSE(Has(GZ2));
}

TEST_F(CacheFileTest, BodiesBuildOnlyRegisteredRecords) {
    // The type name in the file decides what is built. The entry with an unregistered name is
    // skipped without failing the load, and the second entry is restored from its fields alone,
    // with no data table.
    const std::string body = R"({"format": "rotharvester-backend-cache", "version": 1, "localCache": {},
        "cacheRequests": {}, "cacheObjects": {
            "x": {"type": "engine::World", "populated": false, "data": {"object_type": "engine::World"}},
            "p": {"type": "player", "populated": true, "data": null, "fields": {"object_id": "p", "country": "C"}}}})";
    Put(GZ1, CacheEnvelope::Wrap(body).value());
    auto cache = MakeCache();
    cache->LoadCache();
    EXPECT_FALSE(cache->GetObject("x"));
    ASSERT_TRUE(cache->GetObject("p"));
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(cache->GetObject("p")->objectData)->country, "C");
}

TEST(CacheVersionsTest, DiffListKeepsNewerVersionsInFileOrder) {
    // Where the shared parts are equal, the version with fewer parts sorts first, so 1.0 comes
    // before 1.0.0. Parts compare as numbers: 10 is above 9, though as text it would sort below.
    EXPECT_EQ(CacheVersions::Compare(*CacheVersions::Parse("1.0"), *CacheVersions::Parse("1.0.0")), -1);
    EXPECT_EQ(CacheVersions::Compare(*CacheVersions::Parse("1.0.10"), *CacheVersions::Parse("1.0.9")), 1);
    EXPECT_FALSE(CacheVersions::Parse("1..2"));
    EXPECT_FALSE(CacheVersions::Parse("v1"));
    EXPECT_EQ(CacheVersions::NewerThan("1.0.2\r\nnotes\n1.0.0\n1.1\n\n1.0.1.1", "1.0.1"),
              (std::vector<std::string>{"1.0.2", "1.1", "1.0.1.1"}));
}
