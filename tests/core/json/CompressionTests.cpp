/*
 * Checks text packed as gzip inside Base64, and the Base64 codec beneath it. Packed text is
 * unpacked twice, by zlib's file reader and by Compression itself, so an error shared by its two
 * directions can't go unseen. Input that can't be unpacked must give an empty result, never
 * partial text.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "core/json/Compression.h"
#include "core/utils/Base64.h"

using BNCore::Base64;
using BNCore::Compression;

namespace {

// Reads gzip bytes through zlib's own file reader, independent of the code under test.
std::string Gunzip(const std::string& gz) {
    // A writable array, because mkstemp puts the real name in place of the X characters.
    char path[] = "/tmp/rh-gz-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    // The file is reopened by name below, so the descriptor isn't needed.
    close(fd);
    // The temporary stream closes at the end of this statement, which flushes the bytes before
    // gzopen reads them.
    std::ofstream(path, std::ios::binary) << gz;
    gzFile file = gzopen(path, "rb");
    std::string out;
    char buffer[4096];
    // gzread gives 0 at the end and a negative number on an error; both end the loop.
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    gzclose(file);
    std::remove(path);
    return out;
}

}  // namespace

TEST(CompressionTest, RoundTripsAnyTextAsStandardGzip) {
    std::string large;
    // A fixed seed repeats the same text on every run. Its 300000 letters are far more than one
    // 4096-byte read.
    std::mt19937 random(7);
    for (int i = 0; i < 300000; ++i) large += static_cast<char>('a' + random() % 26);
    const std::string texts[] = {"", "hello", "{\"simple_bank_moneycoin\":5}",
                                 "Zo\xC3\xAB \xF0\x9F\xA7\x9F \xE2\x82\xAC \x01\n", large};
    for (const std::string& text : texts) {
        const std::optional<std::string> packed = Compression::CompressStringGZip(text);
        ASSERT_TRUE(packed);
        EXPECT_EQ(
            packed->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
        const std::optional<std::string> gz = Base64::Decode(*packed);
        ASSERT_TRUE(gz);
        ASSERT_GE(gz->size(), 2u);
        // Checked separately because zlib's reader passes data without this gzip signature through
        // unchanged.
        EXPECT_EQ(static_cast<unsigned char>((*gz)[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>((*gz)[1]), 0x8b);
        EXPECT_EQ(Gunzip(*gz), text);
        EXPECT_EQ(Compression::DecompressStringGZip(*packed), text);
    }
}

TEST(CompressionTest, ConcatenatedMembersAreJoined) {
    // Joined as raw bytes and encoded again: joining the Base64 texts could leave padding in the
    // middle, which the decoder refuses.
    const std::string a = *Base64::Decode(*Compression::CompressStringGZip("first "));
    const std::string b = *Base64::Decode(*Compression::CompressStringGZip("second"));
    EXPECT_EQ(Compression::DecompressStringGZip(Base64::Encode(a + b)), "first second");
}

TEST(CompressionTest, BrokenInputGivesNothing) {
    const std::string gz = *Base64::Decode(*Compression::CompressStringGZip("some text to pack"));
    // Sound gzip around bytes that aren't UTF-8: it unpacks, but is refused as text.
    const std::string notUtf8 = *Base64::Decode(*Compression::CompressStringGZip("\xFF\xFE"));
    // Cutting four bytes removes the length field at the end of the gzip trailer. The added "A"
    // breaks the Base64 grouping by four.
    const std::string inputs[] = {
        "",
        "!!!!",
        Base64::Encode("not gzip at all"),
        Base64::Encode(gz.substr(0, gz.size() - 4)),  // truncated
        Base64::Encode(gz + "garbage"),
        *Compression::CompressStringGZip("x") + "A",
        Base64::Encode(notUtf8),
    };
    for (const std::string& input : inputs) {
        EXPECT_FALSE(Compression::DecompressStringGZip(input)) << input;
    }
}

TEST(CompressionTest, RefusesOutputBeyondTheLimit) {
    const std::string text(5000, ' ');
    const std::optional<std::string> packed = Compression::CompressStringGZip(text);
    ASSERT_TRUE(packed);
    // The limit is inclusive and counts unpacked bytes; one byte less gives nothing rather than
    // the first 4999.
    EXPECT_EQ(Compression::DecompressStringGZip(*packed, 5000), text);
    EXPECT_FALSE(Compression::DecompressStringGZip(*packed, 4999));
}

TEST(Base64Test, StandardAlphabetWithPadding) {
    // The last pair reaches the two symbols: FB FF splits into 62, 63 and 60, written "+/8" and
    // padded with one "=".
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    // Wrong padding, data after padding, a foreign character, and the URL-safe digits in place of
    // "+" and "/".
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Z=g=", "-_8="}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}
