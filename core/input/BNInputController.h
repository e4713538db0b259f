#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/facade/services/IInputController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FrameSystem.h"

namespace engine {
class World;
}

namespace BNCore {

class PopUpBase;

// Samples the pointer buttons once per frame for a fixed number of fingers and answers whether a
// finger went down, is held or went up. Every answer is false while a popup of a blocking type is
// open. It samples in the input step, right after the engine's own sampling, so every Update reads
// this frame's edges; the edges clear at the end of the frame.
class BNInputController : public engine::Behaviour, public IInputController, public engine::FrameSystem {
public:
    // After the engine's pointer sampling (100), before the UI's pointer dispatch (300).
    static constexpr int FRAME_ORDER = 110;

    // Names the runtime type of a shown popup (empty when unknown), compared with the blocking
    // type names.
    using PopupTypeName = std::function<std::string(const PopUpBase*)>;

    // A controller on its own object "BNInputController" that survives scene loads.
    static BNInputController* Create();

    // Takes the hook's settings (without a hook: one finger, nothing blocks). The popup types that
    // block are those of the popup on each listed template's root, and shown popups are named the
    // same way (their registered type name); a template without a popup is skipped with a warning.
    void Initialise(CoreInputInterface* inputInterface) override;
    // The settings: fingers sampled (at least 0), whether adverts stop input (kept, not read) and
    // the popup types that block input while open.
    void Configure(int maxFingerCount, bool stopInputDuringAds, std::vector<std::string> popUpsToStopInput);
    void SetPopupTypeName(PopupTypeName typeName) { m_popupTypeName = std::move(typeName); }

    bool GetMouseButtonDown(int fingerIndex) const override;
    bool GetMouseButton(int fingerIndex) const override;
    bool GetMouseButtonUp(int fingerIndex) const override;

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    std::size_t BlockingPopupCount() const { return m_showingPopUps.size(); }

    void SampleInput() override;
    void EndFrame() override;

    ~BNInputController() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Answer(const std::vector<bool>& flags, int fingerIndex) const;
    void OnPopupShown(PopUpBase* popup);
    void OnPopupClosed(PopUpBase* popup);
    void Detach();

    engine::World* m_systemWorld = nullptr;
    std::vector<bool> m_mouseDown;
    std::vector<bool> m_mouseDownThisFrame;
    std::vector<bool> m_mouseUpThisFrame;
    bool m_interstitialShowing = false;
    std::vector<PopUpBase*> m_showingPopUps;
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::string> m_popUpsToStopInput;
    PopupTypeName m_popupTypeName;
    engine::Subscriptions m_subscriptions;
};

}  // namespace BNCore
