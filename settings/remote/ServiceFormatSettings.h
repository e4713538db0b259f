#pragma once
#include <cstdint>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// Records of the service layer's format that this game reads nowhere; they are parsed and kept
// with the document.

// "mirelSettings".
class MirelSettings : public BNServer::ServerRecord<MirelSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<MirelSettings>& m);

    std::string productCodeForLocaleIOS;
};

// "mutationHistorySettings".
class MutationHistorySettings : public BNServer::ServerRecord<MutationHistorySettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<MutationHistorySettings>& m);

    int32_t defaultTimeOut = 10;
    int32_t defaultPositiveMutationsCount = 10;
};

// One entry of "pushNotificationInfos".
class PushNotificationInfo : public BNServer::ServerRecord<PushNotificationInfo> {
public:
    static void AddMappings(BNServer::MappingBuilder<PushNotificationInfo>& m);

    int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;
};

// "pushNotificationSettings".
class PushNotificationSettings : public BNServer::ServerRecord<PushNotificationSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<PushNotificationSettings>& m);

    bool registerForNotifications = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    int32_t playsRequired = 0;
};

// "ratingsSettings": every document carries it, with these defaults when it lacks the key.
class RatingsSettings : public BNServer::ServerRecord<RatingsSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<RatingsSettings>& m);

    bool enabled = false;
    bool native = true;
    int32_t ratingReviewThreshold = 4;
    int32_t showAfterXGames = 2;
};

}  // namespace BNGameSettings
