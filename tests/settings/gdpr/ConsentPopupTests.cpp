/*
 * Checks when the consent popup opens and what its buttons store, send and change. The popup can
 * open at two moments, the end of the splash and a later resume, and the tests trigger these by
 * hand and then look for the popup in the world. It needs a root canvas, a region where the rules
 * apply, no stored answer and enough boots. An answer is saved at once, while the manager's view
 * of consent is renewed when the popup closes.
 */
#include <memory>
#include <string>

#include "core/ui/PopUpBase.h"
#include "platform/engine/World.h"
#include "settings/gdpr/PopUpGDPR.h"
#include "settings/remote/BNIDFASettings.h"
#include "tests/settings/gdpr/ConsentWorld.h"

namespace {

class ConsentPopupTest : public ConsentWorld {
protected:
    // Puts the device where the popup is due by default; tests of other regions overwrite it.
    ConsentPopupTest() { m_device->region = "FR"; }

    BNGDPR::PopUpGDPR* OpenPopup() { return World().FindObjectOfType<BNGDPR::PopUpGDPR>(); }
    void SplashDone() { BNCore::CoreEvents::SendOnSplashScreenCompleted(true); }
};

TEST_F(ConsentPopupTest, ShowsOnceAfterTheSplashWhenDue) {
    AddRootCanvas();
    m_device->identifier = std::make_pair(std::string(REAL_ID), true);
    BNGDPR::GDPRManager& manager = StartConsent();
    EXPECT_EQ(OpenPopup(), nullptr);  // not before the splash
    SplashDone();
    BNGDPR::PopUpGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(manager.IsPopupShown());
    EXPECT_EQ(popup->TextWidgets().size(), 3u);  // the first link, then copies of the body and link
    popup->Close();
    Step(2);
    // A resume can open a popup that is still due, so finding none here shows that the first
    // showing was remembered.
    manager.DoOnApplicationPause(false);
    EXPECT_EQ(OpenPopup(), nullptr);  // once per run
}

TEST_F(ConsentPopupTest, IsNotDueWhenAnsweredOutsideTheEuOrBeforeEnoughBoots) {
    struct Case {
        const char* region;
        bool answered;
        int32_t bootsRequired;
    };
    // Each case breaks one condition only: the region, the missing answer, or the boot count,
    // where 2 are required and there has been one.
    for (const Case& c : {Case{"US", false, 1}, Case{"FR", true, 1}, Case{"FR", false, 2}}) {
        m_device->region = c.region;
        m_settings->document->gdpr->bootsRequired = c.bootsRequired;
        if (!m_save) {
            AddRootCanvas();
            // The answer is stored from inside StartConsent because there is no save to write to
            // before it.
            StartConsent(true, [&] {
                if (c.answered) Store("1", false, NOW_MS);
            });
        } else {
            if (c.answered) Store("1", false, NOW_MS);
            // A new manager for each case, so nothing the last one remembered can hide the popup.
            m_manager = std::make_shared<BNGDPR::GDPRManager>();
            m_manager->Initialise(m_hook, m_device.get());
        }
        SplashDone();
        EXPECT_EQ(OpenPopup(), nullptr) << c.region << c.answered << c.bootsRequired;
        // Without this, the answer stored by the second case would keep the popup away in the
        // third and hide the boot check.
        m_save->DeleteKey(BNCore::BucketGDPR::AGREED, "1");
    }
}

TEST_F(ConsentPopupTest, WithoutARootCanvasItIsNotMarkedShownAndComesAtTheNextResume) {
    BNGDPR::GDPRManager& manager = StartConsent();
    SplashDone();
    EXPECT_EQ(OpenPopup(), nullptr);
    // The popup is marked shown only once it really opens; marking it here would stop the resume
    // below from trying again.
    EXPECT_FALSE(manager.IsPopupShown());
    AddRootCanvas();
    manager.DoOnApplicationPause(false);
    EXPECT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(manager.IsPopupShown());
}

TEST_F(ConsentPopupTest, TheTrackingPromptSettingDefersItToTheNextResume) {
    auto idfa = std::make_shared<BNGameSettings::BNIDFASettings>();
    idfa->enabled = true;
    idfa->delayGDPRshow = true;
    m_settings->document->idfaSettings = idfa;
    // With the canvas present, only the delay setting can hold the popup back after the splash.
    AddRootCanvas();
    BNGDPR::GDPRManager& manager = StartConsent();
    SplashDone();
    EXPECT_EQ(OpenPopup(), nullptr);
    manager.DoOnApplicationPause(false);
    EXPECT_NE(OpenPopup(), nullptr);
}

TEST_F(ConsentPopupTest, NoThanksStoresSendsAndClosesThenConsentIsReread) {
    AddRootCanvas();
    m_device->identifier = std::make_pair(std::string(REAL_ID), true);
    BNGDPR::GDPRManager& manager = StartConsent();
    SplashDone();
    BNGDPR::PopUpGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Drops what was reported during start, so the checks below see only the effect of the button.
    m_canTrack.clear();
    popup->OnAgreePressed(false);
    // Stored gives 0 for a refusal and 1 for consent.
    EXPECT_EQ(Stored("1"), 0);
    EXPECT_EQ(m_save->GetLong(BNCore::BucketGDPR::TIME_AGREED, "1"), NOW_MS);
    Step(2);
    EXPECT_EQ(OpenPopup(), nullptr);
    ASSERT_FALSE(m_canTrack.empty());  // the closed callback updated consent
    EXPECT_FALSE(m_canTrack.back());
    EXPECT_TRUE(manager.HasAnsweredGDPR());
    StepSeconds(1.0);
    const std::vector<std::string> sends = ConsentSends();
    // Searches the list because the device's own answer may be sent beside this one.
    EXPECT_NE(std::find(sends.begin(), sends.end(), "1=refused@" + std::to_string(NOW_MS)), sends.end());
}

TEST_F(ConsentPopupTest, AgreeingShowsTheRevokeNoteAndStaysOpen) {
    AddRootCanvas();
    m_device->identifier = std::make_pair(std::string(REAL_ID), true);
    BNGDPR::GDPRManager& manager = StartConsent();
    SplashDone();
    BNGDPR::PopUpGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* root = popup->GetGameObject();
    popup->OnTickPressed();
    popup->OnAgreePressed(true);
    Step(2);
    EXPECT_EQ(OpenPopup(), popup);
    EXPECT_EQ(Stored("1"), 1);
    // The consent texts are gone once the revoke note replaces them.
    EXPECT_TRUE(popup->TextWidgets().empty());
    auto find = [root](const char* name) {
        // Passing true includes inactive objects, which is needed because two of the groups looked
        // up are expected to be switched off.
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->GetGameObject()->GetName() == name) return t->GetGameObject();
        // The cast gives both returns the same type, as the lambda's deduced return type requires.
        return static_cast<engine::GameObject*>(nullptr);
    };
    EXPECT_TRUE(find("RevokeGroup")->IsActiveSelf());
    EXPECT_FALSE(find("AcceptGroup")->IsActiveSelf());
    EXPECT_FALSE(find("NoThanks")->IsActiveSelf());
    popup->OnClosedPopUpPressed();
    Step(2);
    // Read after closing, because that is when the manager takes up the new answer.
    EXPECT_TRUE(manager.CanTrack());
    StepSeconds(1.0);
    const std::vector<std::string> sends = ConsentSends();
    EXPECT_NE(std::find(sends.begin(), sends.end(), "1=consented@" + std::to_string(NOW_MS)), sends.end());
}

}  // namespace
