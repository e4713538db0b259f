/*
 * Checks how stored consent answers are reconciled with the backend's record and which are sent.
 * TextSendsWith hands the manager a record, announces a settings update, which sets off the
 * comparison, and returns the updates sent for the consent text with id "1". Tests store a local
 * answer with a known time and vary the record's status and time. The device's tracking answer
 * travels the same way under its own id and is filtered out of the text results.
 */
#include <optional>
#include <string>
#include <vector>

#include "settings/gdpr/PopUpGDPR.h"
#include "settings/remote/GameSettingsEvents.h"
#include "tests/settings/gdpr/ConsentWorld.h"

namespace {

using Element = BNGDPR::GDPRManager::RecordElement;

class ConsentRecordTest : public ConsentWorld {
protected:
    ConsentRecordTest() { m_device->region = "FR"; }

    // The consent text's updates sent after a settings document with `record` (none for none).
    std::vector<std::string> TextSendsWith(std::optional<std::vector<Element>> record) {
        // The record goes in before the event, since the event is what makes the manager compare
        // the two.
        m_manager->SetConsentRecord(std::move(record));
        BNGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
        StepSeconds(1.0);
        std::vector<std::string> text;
        for (const std::string& send : ConsentSends())
            if (send.rfind("1=", 0) == 0) text.push_back(send);
        return text;
    }
    // Builds the form ConsentSends reports: a refusal at time 5 reads "1=refused@5".
    static std::string Sent(bool agreed, int64_t time) {
        return std::string("1=") + (agreed ? "consented" : "refused") + "@" + std::to_string(time);
    }
};

TEST_F(ConsentRecordTest, NothingIsSentForIdsWithoutAStoredAnswer) {
    StartConsent();  // no identifier yet, no answer
    EXPECT_TRUE(TextSendsWith(std::nullopt).empty());
    EXPECT_TRUE(ConsentSends().empty());  // nor the device answer
}

TEST_F(ConsentRecordTest, ReconcilesTheStoredAnswerWithTheBackendsRecord) {
    // The backend's times are measured against this one. At local - 1 the backend's element is
    // older, so the stored refusal is sent; at local it already counts as newer and nothing is
    // sent. An agreeing element needs no update even at time 0.
    const int64_t local = NOW_MS - 1000;
    struct Case {
        const char* name;
        std::optional<std::vector<Element>> record;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"no record", std::nullopt, true},
        {"record without the id", std::vector<Element>{{"other", "consented", 0}}, true},
        {"older disagreeing element", std::vector<Element>{{"1", "consented", local - 1}}, true},
        {"newer disagreeing element", std::vector<Element>{{"1", "consented", local}}, false},
        {"agreeing element", std::vector<Element>{{"1", "refused", 0}}, false},
    };
    for (const Case& c : cases) {
        // Forgets the last case's requests, which would otherwise be counted again.
        m_script->ClearRequests();
        if (!m_manager) {
            StartConsent(true, [&] { Store("1", false, local); });
        } else {
            // Stored afresh, so every case starts from the same refusal whatever the one before
            // did to it.
            Store("1", false, local);
        }
        const std::vector<std::string> sent = TextSendsWith(c.record);
        EXPECT_EQ(!sent.empty(), c.sent) << c.name;
        if (c.sent && !sent.empty()) {
            // The update carries the time of the answer, not the time it was sent.
            EXPECT_EQ(sent.front(), Sent(false, local)) << c.name;
        }
        StepSeconds(1.0);  // let the queue empty before the next case
    }
}

TEST_F(ConsentRecordTest, AnAdminRevokedAnswerIsDeletedNotSentAndAskedAgain) {
    AddRootCanvas();
    m_device->identifier = std::make_pair(std::string(REAL_ID), true);
    BNGDPR::GDPRManager& manager = StartConsent(true, [&] { Store("1", true, NOW_MS - 5); });
    BNCore::CoreEvents::SendOnSplashScreenCompleted(true);  // answered: nothing shows
    EXPECT_EQ(World().FindObjectOfType<BNGDPR::PopUpGDPR>(), nullptr);
    EXPECT_TRUE(manager.CanTrack());

    // The revocation applies although its time 0 is older than the stored answer, and the second
    // element with the same id does not undo it.
    const std::vector<std::string> sent =
        TextSendsWith(std::vector<Element>{{"1", "admin_revoked", 0}, {"1", "consented", 0}});
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Stored("1"), -1);
    // The time has to go together with the answer, so that no date is left for an answer that no
    // longer exists.
    EXPECT_FALSE(m_save->FindBucketForKey(BNCore::BucketGDPR::TIME_AGREED)->FindValue("time_agreed_1"));
    EXPECT_FALSE(manager.CanTrack());
    EXPECT_FALSE(manager.HasAnsweredGDPR());
    // The splash is over, so a resume is the next moment at which the popup can open.
    manager.DoOnApplicationPause(false);
    EXPECT_NE(World().FindObjectOfType<BNGDPR::PopUpGDPR>(), nullptr);  // due again
}

TEST_F(ConsentRecordTest, TheDeviceAnswerGoesWithEverySettingsDocumentOnceSeen) {
    m_device->identifier = std::make_pair(std::string(REAL_ID), true);
    StartConsent();
    BNGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    StepSeconds(1.0);
    const std::vector<std::string> sends = ConsentSends();
    // No answer to the text is stored, so the device's own answer is the only one sent.
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0], "device_constent=consented@" + std::to_string(NOW_MS));
}

}  // namespace
