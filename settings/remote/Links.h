/*
 * Holds four strings bound under keys spelt like the members; each starts empty, so a reader has
 * to allow for an empty address.
 */
#pragma once
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// Store and publishing addresses ("links").
class Links : public BNServer::ServerRecord<Links> {
public:
    static void AddMappings(BNServer::MappingBuilder<Links>& m);

    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;
};

}  // namespace BNGameSettings
