/*
 * Moves the identity of the install and its player between memory and two stores: the preferences
 * store for ordinary fields and the protected store for the creation key.
 * LoadFromPlayerPreferences fills the fields, SaveAuth takes over a newly created player, and
 * SaveToPlayerPreferences writes the result back. The fields are the working copy, so a change to
 * one lasts beyond this object only after a save.
 */
#include "backend/requests/AuthDetails.h"

#include <optional>

#include "backend/requests/SecretStorage.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"

namespace BNServer {

using engine::PlayerPrefs;

void AuthDetails::LoadFromPlayerPreferences() {
    authPlayerId = PlayerPrefs::GetString(PLAYER_ID_KEY, "");
    authInstallId = PlayerPrefs::GetString(INSTALL_ID_KEY, "");
    authGameEditionId = PlayerPrefs::GetString(EDITION_ID_KEY, "");
    authGameEditionVersion = PlayerPrefs::GetString(EDITION_VERSION_KEY, "");
    facebookAccessToken = PlayerPrefs::GetString(FACEBOOK_TOKEN_KEY, "");
    authResourceVariant = PlayerPrefs::GetString(RESOURCE_VARIANT_KEY, "");
    freezeRequests = PlayerPrefs::GetInt(FREEZE_KEY, 0) == 1;

    engine::ProtectedStore& secrets = SecretStorage::Current().Store();
    authCreationKey = secrets.Get(SecretStorage::CREATION_KEY).value_or(std::string());
    // The old preferences entry is looked at only when the protected store gives no key, so a
    // protected key wins. If the move fails, the key is still used from memory and the old entry
    // stays, which lets the next load try again.
    if (authCreationKey.empty()) {
        const std::string legacy = PlayerPrefs::GetString(LEGACY_CREATION_KEY, "");
        if (!legacy.empty()) {
            authCreationKey = legacy;
            // Only once the key is safely in the protected storage does the clear copy go.
            if (secrets.Set(SecretStorage::CREATION_KEY, legacy)) {
                PlayerPrefs::DeleteKey(LEGACY_CREATION_KEY);
                PlayerPrefs::Save();
            } else {
                engine::Log::Error(
                    "backend identity: the creation key could not be moved to protected storage");
            }
        }
    }
}

void AuthDetails::SaveToPlayerPreferences() {
    PlayerPrefs::SetString(PLAYER_ID_KEY, authPlayerId);
    PlayerPrefs::SetString(INSTALL_ID_KEY, authInstallId);
    PlayerPrefs::SetString(EDITION_ID_KEY, authGameEditionId);
    PlayerPrefs::SetString(EDITION_VERSION_KEY, authGameEditionVersion);
    PlayerPrefs::SetString(FACEBOOK_TOKEN_KEY, facebookAccessToken);
    PlayerPrefs::SetInt(FREEZE_KEY, freezeRequests ? 1 : 0);
    engine::ProtectedStore& secrets = SecretStorage::Current().Store();
    // An empty key means there is none, so the stored one is deleted rather than overwritten with
    // empty text. A failure is only logged, and the preferences are still flushed.
    const bool stored = authCreationKey.empty() ? secrets.Delete(SecretStorage::CREATION_KEY)
                                                : secrets.Set(SecretStorage::CREATION_KEY, authCreationKey);
    if (!stored)
        engine::Log::Error("backend identity: the creation key could not be written to protected storage");
    PlayerPrefs::Save();
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& handler) {
    // An answer without a creation key passes "" on, and the save then deletes any key stored
    // before.
    SaveAuth(handler.GetObjectId().value_or(std::string()), handler.GetCreationKey().value_or(std::string()));
}

void AuthDetails::SaveAuth(const std::string& playerId, const std::string& creationKey) {
    authPlayerId = playerId;
    authCreationKey = creationKey;
    // Read back from the preferences because the save below does not write this field.
    authResourceVariant = PlayerPrefs::GetString(RESOURCE_VARIANT_KEY, "");
    SaveToPlayerPreferences();
}

std::string AuthDetails::MakeInstallId(int64_t epochMs, int32_t seed) {
    // The time is the HMAC key and the seed the message: 5000 and 7 give key "5000" and message
    // "7", so equal inputs give equal ids.
    return BNCore::Crypto::GetHMAC(std::to_string(epochMs), std::to_string(seed));
}

void AuthDetails::initAuthInstallId(int32_t seed) {
    authInstallId = MakeInstallId(BNCore::TimeUtils::GetEpochTimeMills(), seed);
}

void AuthDetails::ClearCreationKey() {
    // Memory is cleared first, so even when the delete below fails this object no longer holds a
    // key to sign with.
    authCreationKey.clear();
    if (!SecretStorage::Current().Store().Delete(SecretStorage::CREATION_KEY)) {
        engine::Log::Error("backend identity: the stored creation key could not be deleted");
    }
}

void AuthDetails::Logout() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

}  // namespace BNServer
