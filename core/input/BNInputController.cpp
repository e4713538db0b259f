/*
 * Samples pointer buttons into flags per finger and answers queries from them, refusing while a
 * blocking popup is recorded or m_interstitialShowing is set. Awake joins the world's systems and
 * subscribes to popup events, then Initialise replaces the starting settings with the game's.
 * SampleInput fills the flags and EndFrame clears those that last one frame. Popups are matched by
 * registered type name when shown, but by pointer when closed.
 */
#include "core/input/BNInputController.h"

#include "core/boot/CoreInputInterface.h"

#include <algorithm>

#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace BNCore {

BNInputController* BNInputController::Create() {
    engine::GameObject* object = engine::GameObject::Create("BNInputController");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<BNInputController>();
}

void BNInputController::Awake() {
    // The world joined here is remembered so that Detach leaves that same one.
    m_systemWorld = GetWorld();
    m_systemWorld->AddSystem(this, FRAME_ORDER);
    // Sizes the flag vectors from the current members, so sampling has its slots before Initialise
    // runs. The list is copied into the parameter, so moving it back into the same member is fine.
    Configure(m_maxFingerCount, m_stopInputDuringAds, m_popUpsToStopInput);
    const engine::LifeToken life = GetLifeToken();
    // The handlers capture a raw this, so they must not outlive the object; Detach clears them.
    m_subscriptions.Add(CoreEvents::PopupShown.Subscribe(life, [this](PopUpBase* p) { OnPopupShown(p); }));
    m_subscriptions.Add(CoreEvents::PopupClosed.Subscribe(life, [this](PopUpBase* p) { OnPopupClosed(p); }));
}

namespace {

// A popup's type as the type registry names it, so a template and its shown copies compare equal.
std::string RegisteredPopupType(const PopUpBase* popup) {
    return popup ? popup->GetTypeRecord().name : std::string();
}

}  // namespace

void BNInputController::Initialise(CoreInputInterface* inputInterface) {
    // Set before the null check so both paths have it; without a namer OnPopupShown ignores
    // popups.
    SetPopupTypeName(RegisteredPopupType);
    if (!inputInterface) {
        Configure(1, true, {});
        return;
    }
    std::vector<std::string> blocking;
    for (const engine::Ref<engine::GameObject>& popupTemplate : inputInterface->GetPopUpsToStopInput()) {
        engine::GameObject* root = popupTemplate.Get();
        PopUpBase* popup = root ? root->GetComponent<PopUpBase>() : nullptr;
        if (!popup) {
            // One bad entry must not stop the others from blocking.
            engine::Log::Warning(
                "BNInputController: a popup template that blocks input has no popup on its root");
            continue;
        }
        std::string type = RegisteredPopupType(popup);
        // Two templates of the same popup type leave one entry, since blocking goes by type.
        if (std::find(blocking.begin(), blocking.end(), type) == blocking.end())
            blocking.push_back(std::move(type));
    }
    Configure(inputInterface->GetMaxFingerCount(), inputInterface->GetStopInputDuringAds(),
              std::move(blocking));
}

void BNInputController::Configure(int maxFingerCount, bool stopInputDuringAds,
                                  std::vector<std::string> popUpsToStopInput) {
    // Checked before the first assignment, so a throw leaves the old configuration whole.
    if (maxFingerCount < 0) throw engine::Error("BNInputController: negative finger count");
    m_maxFingerCount = maxFingerCount;
    m_stopInputDuringAds = stopInputDuringAds;
    m_popUpsToStopInput = std::move(popUpsToStopInput);
    const auto count = static_cast<std::size_t>(maxFingerCount);
    m_mouseDown.assign(count, false);
    m_mouseDownThisFrame.assign(count, false);
    m_mouseUpThisFrame.assign(count, false);
    // Popups recorded under the old list are forgotten; one still open blocks again only after
    // another PopupShown.
    m_showingPopUps.clear();
}

bool BNInputController::Answer(const std::vector<bool>& flags, int fingerIndex) const {
    // With a maximum of 1, finger 0 is answered, while -1 and 1 give false rather than an error.
    if (fingerIndex < 0 || static_cast<std::size_t>(fingerIndex) >= flags.size()) return false;
    // Blocking hides the flags without clearing them: a button still held when the last block ends
    // reads as held at once, though its down edge may have passed unseen.
    return flags[static_cast<std::size_t>(fingerIndex)] && !m_interstitialShowing && m_showingPopUps.empty();
}

bool BNInputController::GetMouseButtonDown(int fingerIndex) const {
    return Answer(m_mouseDownThisFrame, fingerIndex);
}

bool BNInputController::GetMouseButton(int fingerIndex) const {
    return Answer(m_mouseDown, fingerIndex);
}

bool BNInputController::GetMouseButtonUp(int fingerIndex) const {
    return Answer(m_mouseUpThisFrame, fingerIndex);
}

void BNInputController::SampleInput() {
    // The bound equals the vectors' size only because Configure sets both together.
    for (int i = 0; i < m_maxFingerCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_mouseDownThisFrame[at] = engine::Input::GetMouseButtonDown(i);
        m_mouseDown[at] = engine::Input::GetMouseButton(i);
        m_mouseUpThisFrame[at] = engine::Input::GetMouseButtonUp(i);
    }
}

// The held flags stay as they are until the next sample; only the down and up edges end with the
// frame.
void BNInputController::EndFrame() {
    std::fill(m_mouseDownThisFrame.begin(), m_mouseDownThisFrame.end(), false);
    std::fill(m_mouseUpThisFrame.begin(), m_mouseUpThisFrame.end(), false);
}

void BNInputController::OnPopupShown(PopUpBase* popup) {
    if (!popup || !m_popupTypeName) return;
    const std::string type = m_popupTypeName(popup);
    if (type.empty()) return;
    const bool blocks =
        std::find(m_popUpsToStopInput.begin(), m_popUpsToStopInput.end(), type) != m_popUpsToStopInput.end();
    // A popup announced twice is stored once, so a single close is enough to lift its block.
    if (blocks && std::find(m_showingPopUps.begin(), m_showingPopUps.end(), popup) == m_showingPopUps.end())
        m_showingPopUps.push_back(popup);
}

void BNInputController::OnPopupClosed(PopUpBase* popup) {
    // Only the address is compared and the popup is not dereferenced; a null or unrecorded one
    // finds nothing.
    auto found = std::find(m_showingPopUps.begin(), m_showingPopUps.end(), popup);
    if (found != m_showingPopUps.end()) m_showingPopUps.erase(found);
    // Runs for whichever popup closes, including one that does not block.
    m_interstitialShowing = false;
}

// Reached from both OnDestroy and the destructor; the cleared world pointer keeps the second call
// from removing the system again.
void BNInputController::Detach() {
    m_subscriptions.Clear();
    if (m_systemWorld) m_systemWorld->RemoveSystem(this);
    m_systemWorld = nullptr;
}

void BNInputController::OnDestroy() {
    Detach();
}

BNInputController::~BNInputController() {
    Detach();
}

}  // namespace BNCore
