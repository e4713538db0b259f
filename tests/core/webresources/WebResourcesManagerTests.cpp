// The web-resource cache against a scripted transport and the test's own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/utils/Encryption.h"
#include "core/webresources/WebResourcesManager.h"
#include "platform/engine/WallClock.h"
#include "platform/net/WebRequests.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/Files.h"
#include "tests/support/TestWorld.h"

using BNCore::WebResources::WebResourcesManager;

namespace {

// Transport and clock are in place before the manager is created, and the endpoint is set before
// Initialise, so each test starts with scripted replies and a fixed time.
class WebResourcesTest : public TestWorld {
protected:
    WebResourcesTest() {
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
        m_clock = std::make_shared<engine::TestClock>(1'700'000'000'000);
        engine::WallClock::Install(m_clock);
        m_manager = std::make_shared<WebResourcesManager>();
        m_manager->SetContentEndpoint("https://content.test/");
        m_manager->Initialise();
    }

    // Caches `url` and steps until the answer came; the callback's verdict.
    std::optional<bool> Cache(const std::string& url, const std::string& body = "data", long status = 200) {
        engine::ScriptedReply reply;
        reply.status = status;
        reply.body = body;
        m_script->Answer("GET", "https://content.test/" + url, reply);
        // Stays empty if no callback came within the five steps, so comparing the result with true
        // or false also proves that there was an answer.
        std::optional<bool> result;
        m_manager->CacheResource(url, "id", [&](bool ok) { result = ok; });
        Step(5);
        return result;
    }

    std::shared_ptr<engine::ScriptedTransport> m_script;
    std::shared_ptr<engine::TestClock> m_clock;
    std::shared_ptr<WebResourcesManager> m_manager;
};

TEST_F(WebResourcesTest, ADownloadIsWrittenUnderTheMd5OfItsUrlListedAndReadBackAfterARestart) {
    ASSERT_EQ(Cache("packs/level.json"), true);
    // The hash is taken over the relative address as the caller gave it, without the endpoint in
    // front.
    const std::string path = WebResourcesManager::CACHED_RESOURCES_PATH() + "/" +
                             BNCore::Encryption::CalculateMD5Hash("packs/level.json") + ".json";
    EXPECT_EQ(m_manager->GetCachedResource("packs/level.json"), path);
    EXPECT_EQ(engine::Files::ReadAllText(path), "data");

    // A second manager knows only what the first one left on disk. It needs no endpoint because it
    // downloads nothing.
    auto restarted = std::make_shared<WebResourcesManager>();
    restarted->Initialise();
    EXPECT_TRUE(restarted->IsResourceCached("packs/level.json"));
    // A second ask is answered from the cache at once, without a download.
    std::optional<bool> again;
    m_manager->CacheResource("packs/level.json", "id", [&](bool ok) { again = ok; });
    EXPECT_EQ(again, true);
    EXPECT_EQ(m_script->Requests().size(), 1u);
}

TEST_F(WebResourcesTest, TheExtensionNeverLeavesTheCacheFolder) {
    struct Case {
        const char* url;
        const char* format;
    };
    // The format becomes part of a file name, so only a short, plain ending of the last path
    // segment is accepted, with its case kept. An empty, long or escaped ending gives "bin", and
    // so does "x.y/../../z", where the dot belongs to a folder.
    const Case cases[] = {{"a.png", "png"},
                          {"x.y/../../z", "bin"},
                          {"noextension", "bin"},
                          {"a.", "bin"},
                          {"a.verylongextension", "bin"},
                          {"a.p%2Fng", "bin"},
                          {"dir.v2/file.JPG", "JPG"}};
    for (const Case& c : cases) EXPECT_EQ(WebResourcesManager::FormatOf(c.url), c.format) << c.url;

    // Taking everything after the first dot would give "y/../../z" as the extension and lead out
    // of the folder.
    ASSERT_EQ(Cache("x.y/../../z"), true);
    const std::string folder = WebResourcesManager::CACHED_RESOURCES_PATH();
    std::optional<std::string> path = m_manager->GetCachedResource("x.y/../../z");
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path).parent_path(), std::filesystem::path(folder));
}

TEST_F(WebResourcesTest, FailuresReportFalseAndCacheNothing) {
    EXPECT_EQ(Cache("missing.png", "", 404), false);
    EXPECT_FALSE(m_manager->IsResourceCached("missing.png"));
    std::optional<bool> empty;
    // An empty address is answered with false at once, before any Step.
    m_manager->CacheResource("", "id", [&](bool ok) { empty = ok; });
    EXPECT_EQ(empty, false);
}

TEST_F(WebResourcesTest, AListedUrlWhoseFileIsGoneIsDroppedAndTheListRewritten) {
    ASSERT_EQ(Cache("a.png"), true);
    m_manager->DeleteFromDisk("a.png");
    // Deleting the file leaves the entry listed. It is the next IsResourceCached call that finds
    // the file gone and drops the entry.
    EXPECT_EQ(m_manager->CachedResources().count("a.png"), 1u);
    EXPECT_FALSE(m_manager->IsResourceCached("a.png"));
    EXPECT_EQ(m_manager->CachedResources().count("a.png"), 0u);
    // A fresh manager reads the list from disk, which shows that the drop was written out and not
    // just made in memory.
    auto restarted = std::make_shared<WebResourcesManager>();
    restarted->Initialise();
    EXPECT_TRUE(restarted->CachedResources().empty());
}

TEST_F(WebResourcesTest, ExpiredEntriesLeaveTheListButKeepTheirFiles) {
    ASSERT_EQ(Cache("old.png"), true);
    // Makes the second entry one second younger than the first.
    m_clock->Advance(1000);
    ASSERT_EQ(Cache("new.png"), true);
    // Taken while the entry is still listed, because the file is checked after the entry has gone.
    const std::string oldPath = *m_manager->GetResourcePath("old.png");
    // The first entry is now the limit plus one second old, the second exactly the limit. The
    // second one stays, so an entry expires only once it is older than the limit.
    m_clock->Advance((WebResourcesManager::MIN_EXPIRE_TIME_SECONDS)*1000);
    m_manager->RemoveExpiredResources();
    EXPECT_EQ(m_manager->CachedResources().count("old.png"), 0u);
    EXPECT_EQ(m_manager->CachedResources().count("new.png"), 1u);
    EXPECT_TRUE(std::filesystem::exists(oldPath));
}

TEST_F(WebResourcesTest, AnUnreadableListIsDeletedAndTheCacheStartsEmpty) {
    std::filesystem::create_directories(engine::DataPaths::PersistentDataPath());
    std::ofstream(WebResourcesManager::CACHED_DATA_LIST_PATH()) << "{not json";
    // The fixture's manager has already been initialised, so another one is needed to meet the
    // broken list.
    auto manager = std::make_shared<WebResourcesManager>();
    manager->Initialise();
    EXPECT_TRUE(manager->CachedResources().empty());
    // With the broken list gone, a later start does not run into it again.
    EXPECT_FALSE(std::filesystem::exists(WebResourcesManager::CACHED_DATA_LIST_PATH()));
}

TEST_F(WebResourcesTest, TwoAsksForOneAddressDownloadItOnce) {
    engine::ScriptedReply reply;
    reply.body = "data";
    // Keeps the first download open while the second request comes in.
    reply.frames = 3;
    m_script->Answer("GET", "https://content.test/a.png", reply);
    int successes = 0;
    // Adding the verdict counts only the true ones, so 2 means that both callers heard of a
    // success, although their ids differ.
    m_manager->CacheResource("a.png", "1", [&](bool ok) { successes += ok; });
    m_manager->CacheResource("a.png", "2", [&](bool ok) { successes += ok; });
    Step(8);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(m_script->Requests().size(), 1u);
}

}  // namespace
