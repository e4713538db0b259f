#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class RawImage;
class Texture2D;
template <class T>
class TypeInfo;
}  // namespace engine

// The publisher's button on the game screen: shown only while the remote settings name a
// publishing link; pressing it opens that link in the system browser.
class PublishButton : public engine::Behaviour {
public:
    static constexpr const char* BANNER_IMAGE_KEY = "PublishingBanner";
    // Where published banner images are served from, unless the template names another host.
    static constexpr const char* DEFAULT_BANNER_HOST = "https://images.rotharvester.invalid/";

    static void Reflect(engine::TypeInfo<PublishButton>& t);

    // Bound to the button.
    void OnPublishPressed();

    // The settings' publishing link; empty without a settings document or links record.
    static std::string CurrentPublishingLink();
    // The settings' banner path; empty as above.
    static std::string CurrentBannerURI();

    // Where a loaded banner image goes (the web-image request hands its texture here).
    void SetBannerTexture(std::shared_ptr<engine::Texture2D> texture);
    const std::string& GetUrl() const { return m_url; }

    engine::Ref<engine::RawImage> m_banner;
    std::string m_bannerHost = DEFAULT_BANNER_HOST;

protected:
    void Start() override;

private:
    std::string m_url;
};
