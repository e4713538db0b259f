/*
 * Checks when the publish button stays visible, which address a press opens and how its banner is
 * fetched. A fake settings service holds a document that the tests alter, while a headless opener
 * and a scripted transport stand in for the browser and the network and keep a record of what was
 * asked of them. The button judges the link once when it starts and again at each press, so the
 * tests change the document both before and after making a button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "game/hud/PublishButton.h"
#include "platform/net/ScriptedTransport.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequests.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/DataPaths.h"
#include "platform/ui/RawImage.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/Links.h"
#include "tests/game/hud/HudWorld.h"

namespace {

// Returns whatever document the test has stored, or null when there is none. The fixture keeps the
// same object, so a change to the document is seen at the next read.
struct FakeSettings : BNCore::IGameSettingsManager {
    std::shared_ptr<BNGameSettings::GameSettings> document;
    void Initialise(BNCore::GameSettingsInterface*) override {}
    BNGameSettings::GameSettings* GetGameSettings() const override { return document.get(); }
    void DoOnApplicationPause(bool) override {}
};

class PublishButtonTest : public HudWorld {
protected:
    PublishButtonTest() {
        m_settings = std::make_shared<FakeSettings>();
        // The service is installed before a button exists, because the button looks at its
        // settings as it starts.
        BNCore::Umbrella::Instance().InitialiseGameSettingsUmbrella(m_settings);
        World().Service<engine::UrlOpener>().SetHeadless(true);
    }
    // Creates the document if needed and always puts in a new links record. Other link fields set
    // earlier are lost, so the banner path has to be set after this call.
    void SetLink(const std::string& link) {
        if (!m_settings->document) m_settings->document = std::make_shared<BNGameSettings::GameSettings>();
        m_settings->document->links = std::make_shared<BNGameSettings::Links>();
        m_settings->document->links->publishingLink = link;
    }
    // The step lets the button start and, where the link does not qualify, switch its own object
    // off before the caller looks at it.
    PublishButton* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("Publish");
        auto* button = object->AddComponent<PublishButton>();
        Step();
        return button;
    }
    const std::vector<std::string>& Opened() { return World().Service<engine::UrlOpener>().Recorded(); }

    std::shared_ptr<FakeSettings> m_settings;
};

TEST_F(PublishButtonTest, TheButtonIsOffWithoutADocumentAnEmptyLinkOrANonWebLink) {
    EXPECT_FALSE(MakeButton()->GetGameObject()->IsActiveSelf());  // no document
    m_settings->document = std::make_shared<BNGameSettings::GameSettings>();
    EXPECT_FALSE(MakeButton()->GetGameObject()->IsActiveSelf());  // no links record
    SetLink("");
    EXPECT_FALSE(MakeButton()->GetGameObject()->IsActiveSelf());
    // This link is not empty and has a scheme, so only a check for a web scheme keeps the button
    // off.
    SetLink("file:///etc/passwd");
    EXPECT_FALSE(MakeButton()->GetGameObject()->IsActiveSelf());
    SetLink("https://games.example/rotharvester");
    PublishButton* button = MakeButton();
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(button->GetUrl(), "https://games.example/rotharvester");
}

TEST_F(PublishButtonTest, APressOpensTheCurrentLinkOnlyAsAWebAddress) {
    SetLink("https://games.example/a");
    PublishButton* button = MakeButton();
    SetLink("https://games.example/b");  // read again at the press
    button->OnPublishPressed();
    // The button is already active by now, so the check at its start cannot stop this text. The
    // press has to judge the link again, and the list of opened addresses keeps its single entry.
    SetLink("sh -c 'touch /tmp/x'");
    button->OnPublishPressed();
    SetLink("");
    button->OnPublishPressed();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://games.example/b"}));
}

TEST_F(PublishButtonTest, TheBannerIsFetchedFromTheImageHostAndShownInTheButton) {
    auto script = std::make_shared<engine::ScriptedTransport>();
    World().Service<engine::WebRequests>().SetScript(script);
    const std::string png = engine::DataPaths::PersistentDataPath() + "/banner.png";
    // The folder has to exist before the picture can be written into it.
    std::filesystem::create_directories(engine::DataPaths::PersistentDataPath());
    std::string error;
    // Four by two pixels at four bytes each make the 32 bytes passed here. The width of 4 is what
    // the test looks for in the texture at the end.
    ASSERT_TRUE(engine::WritePng(png, std::vector<uint8_t>(4 * 2 * 4, 90), 4, 2, error)) << error;
    std::ifstream in(png, std::ios::binary);
    engine::ScriptedReply reply;
    reply.body = std::string(std::istreambuf_iterator<char>(in), {});
    // The scripted address has a single slash between host and path, although the host given to
    // the button ends in one and the banner path begins with one. The two have to be joined
    // without doubling it.
    script->Answer("GET", "https://images.test/banners/a.png", reply);

    SetLink("https://games.example/a");
    m_settings->document->links->publishingBannerURI = "/banners/a.png";
    engine::GameObject* object = engine::GameObject::Create("Publish");
    // The object stays inactive while the fields are filled in, so the button finds its host and
    // image when it starts.
    object->SetActive(false);
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<engine::RawImage>();
    auto* button = object->AddComponent<PublishButton>();
    button->m_bannerHost = "https://images.test/";
    button->m_banner = banner;
    object->SetActive(true);
    Step(6);
    // One request after six steps also shows that the banner is not fetched again on every frame.
    ASSERT_EQ(script->Requests().size(), 1u);
    ASSERT_TRUE(banner->GetTexture());
    EXPECT_EQ(banner->GetTexture()->GetWidth(), 4);
}

}  // namespace
