#pragma once
#include <memory>
#include <utility>

#include "backend/records/GDPRConsentRecord.h"

namespace BNCore {

// How the player's consent record crosses the core's consent face
// (IGDPRManager::SetConsentRecord): the core only passes the pointer on; the consent module, which
// sits above the backend client, reads the backend record from it. The carrier lives for the call
// only: keep Record(), not the carrier.
class GDPRConsentRecord {
public:
    explicit GDPRConsentRecord(std::shared_ptr<BNServer::GDPRConsentRecord> record)
        : m_record(std::move(record)) {}

    const std::shared_ptr<BNServer::GDPRConsentRecord>& Record() const { return m_record; }

private:
    std::shared_ptr<BNServer::GDPRConsentRecord> m_record;
};

}  // namespace BNCore
