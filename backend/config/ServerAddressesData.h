#pragma once
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/TypeOf.h"

namespace BNServer {

// The backend addresses the game ships with, authored in
// assets/Resources/Configs/ServerAddresses.asset.json:
//   {"type": "ServerAddressesData", "fields": {"m_liveBaseAddress": "https://host:743/",
//    "m_uatBaseAddress": "https://host:743/", "m_eventStreamUrl": "https://host/stream"}}
// A base address is scheme, host, port and path; endpoints are appended to it, so it carries no
// query or fragment. Loading refuses anything else, naming the field.
class ServerAddressesData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<ServerAddressesData>& t);
    void OnLoaded() override;

    std::string m_liveBaseAddress;
    std::string m_uatBaseAddress;
    std::string m_eventStreamUrl;
};

}  // namespace BNServer
