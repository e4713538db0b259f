/*
 * Maps the asset's fields to members, then checks and normalises them once loaded, so that code
 * reading the asset can append endpoints directly.
 */
#include "backend/config/ServerAddressesData.h"

#include "backend/config/ServerAddress.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace BNServer {

void ServerAddressesData::Reflect(engine::TypeInfo<ServerAddressesData>& t) {
    t.Field("m_liveBaseAddress", &ServerAddressesData::m_liveBaseAddress)
        .Field("m_uatBaseAddress", &ServerAddressesData::m_uatBaseAddress)
        .Field("m_eventStreamUrl", &ServerAddressesData::m_eventStreamUrl);
}

void ServerAddressesData::OnLoaded() {
    for (auto [name, value] : {std::pair{"m_liveBaseAddress", &m_liveBaseAddress},
                               std::pair{"m_uatBaseAddress", &m_uatBaseAddress}}) {
        if (!ServerAddress::IsBaseAddress(*value)) {
            throw engine::Error(std::string(name) + ": '" + *value +
                                "' is not a base address (http:// or https://, a host, no query)");
        }
        *value = ServerAddress::WithFinalSlash(*value);
    }
    // The stream address is used whole, so a query is allowed and no slash is added.
    if (!ServerAddress::IsUrl(m_eventStreamUrl)) {
        throw engine::Error("m_eventStreamUrl: '" + m_eventStreamUrl +
                            "' is not an http:// or https:// address");
    }
}

}  // namespace BNServer
