#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopUpBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/gdpr/GDPRServer.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGDPR {

class GDPRData;

// The consent popup ("Prefabs/Popups/PopUpGDPR"): the consent text with its links, a tick that
// enables the accept button, and, when the settings allow refusing, "no thanks". An answer is
// stored, saved and sent at once; refusing closes the popup, agreeing shows the revoke note and
// leaves it open until closed.
class PopUpGDPR : public BNCore::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpGDPR";
    static constexpr const char* CLOSE_TYPE_NO_THANKS = "No Thanks";
    static constexpr const char* CLOSE_TYPE_AGREE = "Agree";

    static void Reflect(engine::TypeInfo<PopUpGDPR>& t);

    // Lays out the consent text's paragraphs and links.
    void Configure(std::shared_ptr<GDPRData> data);
    // Bound to the tick.
    void OnTickPressed();
    // Bound to accept (true) and "no thanks" (false).
    void OnAgreePressed(bool agreed);
    // Every link opens the settings' privacy policy.
    void OnLinkPressed(std::string link);

    // The widgets the text laid out (tests).
    const std::vector<engine::Ref<engine::Text>>& TextWidgets() const { return m_text; }

protected:
    void Awake() override;

private:
    void SetCloseType(const std::string& closeType);

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_body;
    engine::Ref<engine::Text> m_link;
    engine::Ref<engine::Text> m_footer;
    engine::Ref<engine::Text> m_selectAcceptCheck;
    engine::Ref<engine::GameObject> m_textGroup;
    engine::Ref<engine::GameObject> m_tick;
    engine::Ref<engine::Button> m_ok;
    engine::Ref<engine::Text> m_textOk;
    engine::Ref<engine::GameObject> m_acceptGroup;
    engine::Ref<engine::GameObject> m_revokeGroup;
    engine::Ref<engine::GameObject> m_noThanks;

    std::shared_ptr<GDPRData> m_data;
    GDPRServer m_server;
    engine::Color m_textOkStartColor;
    std::vector<engine::Ref<engine::Text>> m_text;
};

}  // namespace BNGDPR
