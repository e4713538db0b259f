#include "game/hud/PublishButton.h"

#include <utility>

#include "core/brenlo/Brenlo.h"
#include "core/webresources/WebImage.h"
#include "core/webresources/WebImageTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Color.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/RawImage.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/Links.h"

namespace {

const BNGameSettings::Links* CurrentLinks() {
    const BNGameSettings::GameSettings* settings = ::Brenlo::GetGameSettings();
    return settings ? settings->links.get() : nullptr;
}

bool IsWebLink(const std::string& link) {
    return link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
}

}  // namespace

void PublishButton::Reflect(engine::TypeInfo<PublishButton>& t) {
    t.Field("m_banner", &PublishButton::m_banner)
        .Field("m_url", &PublishButton::m_url)
        .Field("m_bannerHost", &PublishButton::m_bannerHost)
        .Method("OnPublishPressed", &PublishButton::OnPublishPressed);
}

std::string PublishButton::CurrentPublishingLink() {
    const BNGameSettings::Links* links = CurrentLinks();
    return links ? links->publishingLink : std::string();
}

std::string PublishButton::CurrentBannerURI() {
    const BNGameSettings::Links* links = CurrentLinks();
    return links ? links->publishingBannerURI : std::string();
}

void PublishButton::Start() {
    m_url = CurrentPublishingLink();
    if (m_url.empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!IsWebLink(m_url)) {
        // The link comes from a remote document; a button that could never open it stays hidden.
        engine::Log::Warning(
            "PublishButton: the publishing link is not an http(s) address; the button is off");
        GetGameObject()->SetActive(false);
        return;
    }
    const std::string banner = CurrentBannerURI();
    if (banner.empty()) return;
    // Failure and progress are ignored: the banner stays as authored.
    engine::Ref<PublishButton> self(this);
    BNCore::WebImage::Request(
        m_bannerHost, banner,
        [self](const BNCore::ServerImage& image) {
            if (PublishButton* button = self.Get()) button->SetBannerTexture(image.texture);
        },
        {}, {}, BANNER_IMAGE_KEY);
}

void PublishButton::SetBannerTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return;  // a failed load leaves the banner as authored
    if (engine::RawImage* banner = m_banner.Get()) {
        banner->SetTexture(std::move(texture));
        banner->SetColor(engine::Color::white);  // the picture as it is, not tinted like the placeholder
    }
}

void PublishButton::OnPublishPressed() {
    const std::string link = CurrentPublishingLink();
    if (link.empty()) return;
    // The opener accepts only http and https and starts the browser without a shell.
    engine::UrlOpener::OpenUrl(link);
}
