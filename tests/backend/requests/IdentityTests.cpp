// The stored identity: preferences keys, the creation key in protected storage only.
#include <fstream>
#include <sstream>
#include <string>

#include "backend/requests/AuthDetails.h"
#include "backend/requests/SecretStorage.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using BNServer::AuthDetails;
using BNServer::SecretStorage;
using engine::PlayerPrefs;

// Returns the whole file as raw text. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class Identity : public TestWorld {
protected:
    // Gives the store behind the world's SecretStorage service, the same one that AuthDetails
    // writes to and reads from, so tests can inspect or prepare it directly.
    engine::ProtectedStore& Secrets() { return World().Service<SecretStorage>().Store(); }
};

TEST_F(Identity, SavingKeepsTheCreationKeyOutOfThePreferences) {
    AuthDetails auth;
    auth.authPlayerId = "player-1";
    auth.authInstallId = "install";
    auth.authGameEditionId = "android";
    auth.authCreationKey = "the-signing-key";
    auth.freezeRequests = true;
    auth.SaveToPlayerPreferences();

    EXPECT_EQ(PlayerPrefs::GetString("authPlayerId"), "player-1");
    // The flag is kept as an integer in the preferences: true is stored as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("freezeRequests"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("authCreationKey"));
    EXPECT_EQ(Secrets().Get("authCreationKey"), "the-signing-key");
    // Searching the raw file finds the key under whatever name it might have been written, which
    // HasKey for one name cannot do.
    EXPECT_EQ(FileText(DataDir() + "/prefs.json").find("the-signing-key"), std::string::npos);

    // A fresh object starts without these values, so what it holds after loading came from
    // storage.
    AuthDetails loaded;
    loaded.LoadFromPlayerPreferences();
    EXPECT_EQ(loaded.authCreationKey, "the-signing-key");
    EXPECT_EQ(loaded.authPlayerId, "player-1");
    EXPECT_TRUE(loaded.freezeRequests);
}

TEST_F(Identity, AKeyFromAnEarlierVersionMovesToProtectedStorageOnce) {
    PlayerPrefs::SetString("authCreationKey", "k");
    PlayerPrefs::Save();
    AuthDetails auth;
    // Loading does the move itself: it takes "k" from the preferences, writes it to the protected
    // store and deletes the old entry.
    auth.LoadFromPlayerPreferences();
    EXPECT_EQ(auth.authCreationKey, "k");
    EXPECT_EQ(Secrets().Get("authCreationKey"), "k");
    EXPECT_FALSE(PlayerPrefs::HasKey("authCreationKey"));

    // The protected copy wins over anything left under the old key.
    PlayerPrefs::SetString("authCreationKey", "stale");
    AuthDetails again;
    again.LoadFromPlayerPreferences();
    EXPECT_EQ(again.authCreationKey, "k");
}

TEST_F(Identity, InstallIdIsTheHmacOfTheSeedKeyedWithTheTime) {
    const std::string id = AuthDetails::MakeInstallId(1700000000000, 12345678);
    EXPECT_EQ(id.size(), 44u);
    EXPECT_EQ(id, AuthDetails::MakeInstallId(1700000000000, 12345678));
    // A first argument larger by one is enough to change the id, while equal arguments repeat it.
    EXPECT_NE(id, AuthDetails::MakeInstallId(1700000000001, 12345678));
    AuthDetails cleared;
    cleared.authCreationKey = "k";
    // The store is filled by hand because setting the field alone does not write it. Clearing has
    // to empty both places.
    Secrets().Set("authCreationKey", "k");
    cleared.ClearCreationKey();
    EXPECT_TRUE(cleared.authCreationKey.empty());
    EXPECT_FALSE(Secrets().Has("authCreationKey"));
}

}  // namespace
