#pragma once

namespace BNCore {

class GDPRInterface;
class GDPRConsentRecord;
class IDeviceSettingsManager;

// Consent: whether it applies, was asked and was given.
class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;
    virtual void Initialise(GDPRInterface* gdprInterface, IDeviceSettingsManager* deviceSettings) = 0;
    virtual bool HasGivenConsent() const = 0;
    virtual bool HasAnsweredGDPR() const = 0;
    virtual bool DoesGDPRApply() const = 0;
    virtual void SetConsentRecord(GDPRConsentRecord* record) = 0;
    virtual void DoOnApplicationPause(bool pause) = 0;
};

}  // namespace BNCore
