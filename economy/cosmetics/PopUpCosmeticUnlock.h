#pragma once
#include <functional>
#include <memory>

#include "core/ui/PopUpBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"

class CosmeticData;

namespace engine {
class Image;
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// Announces an unlocked cosmetic: its picture and name; closes by itself after CLOSED_DELAY seconds
// (game time) when asked, or on its close button. Awarding (unlocking the cosmetic) is optional, and
// happens at most once, as does the close.
class PopUpCosmeticUnlock : public BNCore::PopUpBase {
public:
    using Callback = std::function<void()>;
    static constexpr float CLOSED_DELAY = 2.0f;
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";

    static void Reflect(engine::TypeInfo<PopUpCosmeticUnlock>& t);

    // Opens PREFAB_NAME and configures it. When no popup can be made (no root canvas, no template)
    // nothing is awarded, `closeCallback` (when given) runs at once so the caller goes on, and the
    // answer is none.
    static PopUpCosmeticUnlock* Show(std::shared_ptr<CosmeticData> unlockData, Callback closeCallback,
                                     bool autoClose, bool awardOnClose);

    // With `autoClose`, after CLOSED_DELAY seconds: award, `closeCallback`, close.
    void Config(std::shared_ptr<CosmeticData> unlockData, Callback closeCallback, bool autoClose,
                bool awardOnClose);
    // Bound in the template: award and close; the close callback is not called on this path.
    void OnCloseButtonPressed();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void Award();
    void AutoClose();

    engine::Ref<engine::Image> m_displayImage;
    engine::Ref<engine::Text> m_displayName;  // optional
    Callback m_closeCallback;
    bool m_autoAwardUnlock = false;
    std::shared_ptr<CosmeticData> m_unlockData;
    engine::RoutineHandle m_autoCloseRoutine;
    bool m_finished = false;
};
