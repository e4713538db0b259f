#pragma once
#include <cstdint>
#include <string>

namespace BNServer {

class ResponseObjectHandler;

// The identity of the install and of its backend player. Every text is kept in the preferences
// store under its own key ("authPlayerId", ...), except the per-player creation key, which lives
// only in the platform's protected storage (SecretStorage): never in the preferences, the log or
// the cache file.
class AuthDetails {
public:
    static constexpr const char* PLAYER_ID_KEY = "authPlayerId";
    static constexpr const char* INSTALL_ID_KEY = "authInstallId";
    static constexpr const char* EDITION_ID_KEY = "authGameEditionId";
    static constexpr const char* EDITION_VERSION_KEY = "authGameEditionVersion";
    static constexpr const char* FACEBOOK_TOKEN_KEY = "facebookAccessToken";
    static constexpr const char* RESOURCE_VARIANT_KEY = "authResourceVariant";
    static constexpr const char* FREEZE_KEY = "freezeRequests";
    // Where earlier versions kept the creation key in the preferences store; moved once.
    static constexpr const char* LEGACY_CREATION_KEY = "authCreationKey";

    // Reads every field; a creation key found only under the legacy preferences key is moved to
    // the protected storage and the preferences entry deleted.
    void LoadFromPlayerPreferences();
    // Writes every field but the resource variant (the creation key to the protected storage
    // only), then flushes the preferences store.
    void SaveToPlayerPreferences();
    // The backend created the player: its id is the answer's first hit, its key the answer's
    // creation key; the resource variant is read again; then saved.
    void SaveAuth(const ResponseObjectHandler& handler);
    void SaveAuth(const std::string& playerId, const std::string& creationKey);
    // The install id: Base64 of HMAC-SHA256 keyed with the decimal epoch milliseconds now over the
    // decimal seed (44 characters).
    void initAuthInstallId(int32_t seed);
    static std::string MakeInstallId(int64_t epochMs, int32_t seed);
    // Forgets the stored creation key (a new install must not sign with an earlier player's key).
    void ClearCreationKey();
    // Clears the whole preferences store and flushes it; nothing calls it.
    void Logout();

    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    std::string authGameEditionVersion;
    std::string facebookAccessToken;
    std::string authResourceVariant;
    bool freezeRequests = false;
};

}  // namespace BNServer
