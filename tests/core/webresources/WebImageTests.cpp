// The web-image loader against a scripted transport and the test's own cache folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "core/singletons/WebImageRequests.h"
#include "core/webresources/ImageCacheTimeoutSource.h"
#include "core/webresources/WebImage.h"
#include "core/webresources/WebImageState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WallClock.h"
#include "platform/net/WebRequests.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/DataPaths.h"
#include "tests/support/TestWorld.h"

using BNCore::ServerImage;
using BNCore::WebImage;

namespace {

constexpr const char* URL = "https://images.test/banner.png";

// Puts a scripted transport under the web request service, so replies come from the test and
// arrive as Step advances frames.
class WebImageTest : public TestWorld {
protected:
    WebImageTest() {
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
    }

    // A 3 x 2 PNG, as a body.
    static std::string Png() {
        // Written by the engine's own PNG writer and read back as bytes. It goes to the persistent
        // data folder, apart from the temporary cache folder that holds the loader's disk copies.
        const std::string path = engine::DataPaths::PersistentDataPath() + "/picture.png";
        std::filesystem::create_directories(engine::DataPaths::PersistentDataPath());
        std::string error;
        std::vector<uint8_t> pixels(3 * 2 * 4, 200);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(engine::WritePng(path, pixels, 3, 2, error)) << error;
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A reply that takes several frames leaves a gap in which a test can join, cancel or destroy
    // the caller.
    void AnswerImage(int frames = 1) {
        engine::ScriptedReply reply;
        reply.body = Png();
        reply.frames = frames;
        m_script->Answer("GET", URL, reply);
    }

    size_t Downloads() const { return m_script->Requests().size(); }
    BNCore::WebImageState& State() { return World().Service<BNCore::WebImageState>(); }

    std::shared_ptr<engine::ScriptedTransport> m_script;
};

// The names and images grow together, so one index belongs to one callback in both lists.
struct Seen {
    std::vector<std::string> order;
    std::vector<ServerImage> images;
    std::vector<std::string> failures;
};

WebImage::SuccessCallback Record(Seen& seen, std::string name) {
    // The name is copied but the record is held by reference, so it has to outlive the requests
    // that may still call back.
    return [&seen, name](const ServerImage& image) {
        seen.order.push_back(name);
        seen.images.push_back(image);
    };
}

WebImage::FailedCallback RecordFailure(Seen& seen) {
    return [&seen](const std::string& error) { seen.failures.push_back(error); };
}

TEST_F(WebImageTest, OverlappingRequestsShareOneDownloadAndALaterOneHitsTheMemoryCache) {
    AnswerImage(3);
    Seen seen;
    WebImage::Request(URL, Record(seen, "first"));
    WebImage::Request(URL, Record(seen, "second"));
    EXPECT_TRUE(seen.order.empty());  // nothing completes inside Request
    Step(6);
    ASSERT_EQ(seen.order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Downloads(), 1u);
    ASSERT_TRUE(seen.images[0].texture);
    EXPECT_EQ(seen.images[0].texture->GetWidth(), 3);
    // The flag tells an answer from the memory cache apart from a fresh one; both callers waited
    // for the same download, so neither counts as cached.
    EXPECT_FALSE(seen.images[0].isCached);
    EXPECT_FALSE(seen.images[1].isCached);

    bool progressDone = false;
    // No Step follows: a hit in the memory cache calls back inside Request, and the progress
    // callback still gets its final report of 1.0.
    WebImage::Request(URL, Record(seen, "third"), {}, [&](const BNCore::ProgressResponse& p) {
        progressDone = p.isDone && p.progress == 1.0f;
    });
    ASSERT_EQ(seen.order.size(), 3u);
    EXPECT_TRUE(seen.images[2].isCached);
    EXPECT_TRUE(progressDone);
    EXPECT_EQ(Downloads(), 1u);
    Step(4);  // let the disk write finish
    EXPECT_TRUE(std::filesystem::exists(WebImage::CacheFilePath(WebImage::Key(URL))));
}

TEST_F(WebImageTest, AnEmptyCancelKeyStartsNothingAndCallsNobody) {
    AnswerImage();
    Seen seen;
    // An empty key passed on purpose differs from leaving the key out, which other tests do and
    // which downloads as usual.
    WebImage::Request(URL, Record(seen, "a"), RecordFailure(seen), {}, "");
    Step(5);
    EXPECT_TRUE(seen.order.empty());
    EXPECT_TRUE(seen.failures.empty());
    EXPECT_EQ(Downloads(), 0u);
}

TEST_F(WebImageTest, ACancelledRequestStillFillsTheMemoryCacheButCallsNoSuccess) {
    AnswerImage(3);
    Seen seen;
    WebImage::Request(URL, Record(seen, "a"), RecordFailure(seen), {}, "banner");
    // After one frame the three-frame reply is still under way, so the cancel lands in the middle
    // of the download.
    Step(1);
    WebImage::CancelRequest("banner");
    Step(6);
    EXPECT_TRUE(seen.order.empty());
    EXPECT_TRUE(seen.failures.empty());
    // Cancelling silences the callbacks but does not throw the download away. The entry among the
    // running requests must go as well, or a later request could join a download that has already
    // ended.
    EXPECT_EQ(State().s_cachedImages.count(WebImage::Key(URL)), 1u);
    EXPECT_TRUE(State().s_onGoingRequests.empty());
}

TEST_F(WebImageTest, FailuresReachOnlyTheStartersFailureCallbackAndTheNextRequestDownloadsAgain) {
    struct Case {
        const char* name;
        engine::ScriptedReply reply;
        float timeout;
        std::string error;
    };
    engine::ScriptedReply notFound;
    notFound.status = 404;
    engine::ScriptedReply slow;
    slow.body = "x";
    // Far more frames than the 12 steps below, so only the 0.05 s limit can end this request in
    // time.
    slow.frames = 100;
    engine::ScriptedReply declaredHuge;
    // 1048577 is 1024 * 1024 + 1, one byte over 1 MiB. The body is a single byte, so the declared
    // length alone must be enough to refuse the answer.
    declaredHuge.headers.Set("Content-Length", "1048577");
    declaredHuge.body = "x";
    engine::ScriptedReply receivedHuge;
    // Here the test declares no length, and the excess has to be noticed from the body itself.
    receivedHuge.body = std::string(1048577, 'x');
    engine::ScriptedReply notAnImage;
    notAnImage.body = "plain text";
    const std::vector<Case> cases = {
        {"not found", notFound, -1.0f, "HTTP 404"},
        {"timeout", slow, 0.05f, WebImage::TIMEOUT_ERROR},
        {"declared too large", declaredHuge, -1.0f, WebImage::TOO_LARGE_ERROR},
        {"received too large", receivedHuge, -1.0f, WebImage::TOO_LARGE_ERROR},
        {"not an image", notAnImage, -1.0f, "the answer is not an image"},
    };
    {
        SCOPED_TRACE("refused url");
        Seen seen;
        // The scheme is refused, yet the failure arrives on a later frame like any other, and only
        // for the first of the two callers.
        WebImage::Request("ftp://images.test/a.png", Record(seen, "a"), RecordFailure(seen));
        WebImage::Request("ftp://images.test/a.png", Record(seen, "b"), RecordFailure(seen));
        EXPECT_TRUE(seen.failures.empty());  // never inside Request
        Step(2);
        EXPECT_EQ(seen.failures.size(), 1u);
        EXPECT_TRUE(seen.order.empty());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string url = std::string("https://images.test/") + c.name + ".png";
        // Turns a case name into a URL, "not found" into "not-found.png". Each case gets its own
        // address, so no result carries over from another.
        std::replace(url.begin(), url.end(), ' ', '-');
        m_script->Answer("GET", url, c.reply);
        Seen seen;
        // The transport keeps the requests of earlier cases, so downloads are counted as a
        // difference.
        const size_t before = Downloads();
        WebImage::Request(url, Record(seen, "starter"), RecordFailure(seen), {}, "k", c.timeout);
        WebImage::Request(url, Record(seen, "joined"), RecordFailure(seen), {}, "k", c.timeout);
        Step(12);
        EXPECT_TRUE(seen.order.empty());
        ASSERT_EQ(seen.failures.size(), 1u);  // the joined request hears nothing
        EXPECT_EQ(seen.failures[0], c.error);
        EXPECT_EQ(Downloads(), before + 1);
        // A failure is not remembered: the same address is fetched once more. No callbacks may
        // stay behind, or a later answer could reach callers that are already done.
        WebImage::Request(url, Record(seen, "again"), RecordFailure(seen), {}, "k", c.timeout);
        Step(12);
        EXPECT_EQ(Downloads(), before + 2);
        EXPECT_TRUE(State().s_callbacks.empty());
    }
}

class WebImageDiskTest : public WebImageTest {
protected:
    // A disk copy of URL, `ageSeconds` old by the pinned clock.
    void WriteDiskCopy(int64_t ageSeconds) {
        const std::string path = WebImage::CacheFilePath(WebImage::Key(URL));
        std::filesystem::create_directories(engine::DataPaths::TemporaryCachePath());
        std::ofstream(path, std::ios::binary) << Png();
        // The clock is set from the file's own modification time plus the wanted age, so the age
        // does not depend on when the test runs.
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        auto clock = std::make_shared<engine::TestClock>(static_cast<int64_t>(info.st_mtime) * 1000 +
                                                         ageSeconds * 1000);
        engine::WallClock::Install(clock);
        // Cuts the file time to whole seconds. A file written 0.7 s into a second would otherwise
        // be only 4999.3 s old when 5000 is asked for, which matters right at the limit.
        utimbuf times{info.st_mtime, info.st_mtime};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }
};

TEST_F(WebImageDiskTest, ADiskCopyIsUsedWhileYoungerThanTheLimit) {
    struct Case {
        int64_t age;
        std::optional<int64_t> remoteTimeoutMs;
        bool downloads;
    };
    // Ages are in seconds, the remote limit in milliseconds. With no remote value a 4000 s copy is
    // used and a 5000 s copy is too old; a remote limit of 6000000 ms, or 6000 s, makes the same
    // 5000 s copy young enough.
    const std::vector<Case> cases = {
        {4000, std::nullopt, false}, {5000, std::nullopt, true}, {5000, 6000000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // Without this, the image kept in memory from the previous round would answer and the disk
        // copy would never be looked at.
        WebImage::ClearCache();
        m_script->ClearRequests();
        AnswerImage();
        WriteDiskCopy(c.age);
        // The reader stays installed after the lambda is handed over, so it holds its own copy of
        // the limit.
        World().Service<BNCore::ImageCacheTimeoutSource>().SetReader([t = c.remoteTimeoutMs] { return t; });
        Seen seen;
        WebImage::Request(URL, Record(seen, "a"));
        WebImage::Request(URL, Record(seen, "b"));
        Step(6);
        EXPECT_EQ(Downloads(), c.downloads ? 1u : 0u);
        ASSERT_EQ(seen.order, (std::vector<std::string>{"a", "b"}));
        // An image read from disk is not marked as cached either; the flag stands for the memory
        // cache.
        EXPECT_FALSE(seen.images[0].isCached);
        EXPECT_EQ(seen.images[0].texture->GetWidth(), 3);
    }
}

TEST_F(WebImageDiskTest, AnUnreadableDiskCopyIsRemovedSoTheNextRequestDownloads) {
    WriteDiskCopy(10);
    const std::string path = WebImage::CacheFilePath(WebImage::Key(URL));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "broken";
    // The broken copy gets the current time and the pinned clock is dropped, so the file counts as
    // young and is tried instead of being skipped for its age.
    utime(path.c_str(), nullptr);
    engine::WallClock::Reset();
    AnswerImage();
    Seen seen;
    WebImage::Request(URL, Record(seen, "a"));
    // The first request does not fall back to a download: it ends without success and only removes
    // the file. That is why one download and one success are expected after both requests.
    Step(4);
    EXPECT_FALSE(std::filesystem::exists(path));
    WebImage::Request(URL, Record(seen, "b"));
    Step(6);
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(seen.order, std::vector<std::string>{"b"});
}

TEST_F(WebImageTest, HostAndPathJoinWithOneSlashAndAPrefixAppliesToPlainPaths) {
    AnswerImage();
    Seen seen;
    // Both parts bring a slash, but the scripted answer matches only an address with a single one.
    WebImage::Request("https://images.test/", "/banner.png", Record(seen, "joined"));
    Step(4);
    EXPECT_EQ(seen.order, std::vector<std::string>{"joined"});
    WebImage::ClearCache();
    WebImage::SetPrefixURL("https://images.test/");
    engine::ScriptedReply other;
    other.body = Png();
    m_script->Answer("GET", "https://images.test/other.png", other);
    // A path without a scheme gets the prefix put in front. The recorded request shows the address
    // that was really asked for.
    WebImage::Request("other.png", Record(seen, "prefixed"));
    Step(4);
    ASSERT_EQ(m_script->Requests().size(), 2u);
    EXPECT_EQ(m_script->Requests()[1].url, "https://images.test/other.png");
    EXPECT_EQ(seen.order, (std::vector<std::string>{"joined", "prefixed"}));
}

class Banner : public BNCore::BaseBehaviour {};

TEST_F(WebImageTest, ABaseBehaviourReachesTheInstalledLoaderAndCancelsWhenDestroyed) {
    // The behaviour reaches the loader through what is installed here, while the other tests call
    // WebImage directly.
    WebImage::Install(World());
    AnswerImage(5);
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<Banner>();
    bool called = false;
    banner->ImageRequest(
        URL, [&](const ServerImage&) { called = true; }, {}, {}, "banner");
    Step(1);
    engine::Object::DestroyImmediate(banner->GetGameObject());
    // The five-frame reply has time to arrive in these steps, so the silence comes from the cancel
    // and not from a slow answer. The download itself still counts.
    Step(8);
    EXPECT_FALSE(called);
    EXPECT_EQ(Downloads(), 1u);
}

}  // namespace
