/*
 * Forwards consent questions to the consent manager, with false standing in when there is none;
 * HasGivenConsent is therefore also false before any answer.
 */
#include "core/facade/GDPRAccess.h"

namespace BNCore {

GDPRAccess::GDPRAccess(ServiceRef<IGDPRManager> gdprManager) {
    StoreIfEmpty(m_gdprManager, gdprManager);
}

bool GDPRAccess::HasGivenConsent() const {
    auto* manager = m_gdprManager.Get();
    return manager && manager->HasGivenConsent();
}
bool GDPRAccess::HasAnsweredGDPR() const {
    auto* manager = m_gdprManager.Get();
    return manager && manager->HasAnsweredGDPR();
}
bool GDPRAccess::DoesGDPRApply() const {
    auto* manager = m_gdprManager.Get();
    return manager && manager->DoesGDPRApply();
}
// The record is passed on as a bare pointer; without a manager it is neither stored nor freed
// here.
void GDPRAccess::SetConsentRecord(GDPRConsentRecord* record) {
    if (auto* manager = m_gdprManager.Get()) manager->SetConsentRecord(record);
}

}  // namespace BNCore
