#pragma once
#include "core/facade/ServiceRef.h"
#include "core/facade/services/IGDPRManager.h"

namespace BNCore {

// Consent; without a consent manager nothing was asked, given or applies.
class GDPRAccess {
public:
    explicit GDPRAccess(ServiceRef<IGDPRManager> gdprManager);

    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const;
    void SetConsentRecord(GDPRConsentRecord* record);
    IGDPRManager* GetGDPRManager() const { return m_gdprManager.Get(); }

private:
    ServiceRef<IGDPRManager> m_gdprManager;
};

}  // namespace BNCore
