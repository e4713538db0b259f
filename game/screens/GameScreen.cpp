/*
 * Joins the HUD to the rest of play through three events. Awake wires the joystick images to the
 * car's stick and subscribes for joystick visibility, coin pickups and level activation, with the
 * screen's life token passed to each subscription. Start then writes the title and plays the
 * screen's entrance. From there the events drive the screen: an activation reruns the title's
 * appear, idle and disappear chain, and a pickup sends one pooled icon to the counter. Callbacks
 * that may run later hold Refs and look their targets up again, because the objects can be gone by
 * then.
 */
#include "game/screens/GameScreen.h"

#include <string>

#include "core/ui/ScreenManager.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/routines/CoroutineUtils.h"
#include "framework/widgets/VirtualJoystick.h"
#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/hud/CashUI.h"
#include "game/hud/CashUIPoolController.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

// Covers the references set in the template. The running title wait and the subscriptions are left
// out, being state made at run time.
void GameScreen::Reflect(engine::TypeInfo<GameScreen>& t) {
    t.Inherit<BNUserInterface::Screen>()
        .Field("m_joystick", &GameScreen::m_joystick)
        .Field("m_joyBack", &GameScreen::m_joyBack)
        .Field("m_joyFront", &GameScreen::m_joyFront)
        .Field("m_screenAnimatorHelper", &GameScreen::m_screenAnimatorHelper)
        .Field("m_titleAnimatorHelper", &GameScreen::m_titleAnimatorHelper)
        .Field("m_levelText", &GameScreen::m_levelText)
        .Field("m_ftueInfinityControls", &GameScreen::m_ftueInfinityControls)
        .Field("m_cashBankPoint", &GameScreen::m_cashBankPoint);
}

void GameScreen::Awake() {
    RegisterJoystickVisuals();
    m_toggleJoystick = GameplayEvents::ToggleVirtualJoystickUI.Subscribe(
        GetLifeToken(), [this](bool show) { OnToggleVirtualJoystickUI(show); });
    m_cashUI = GameplayEvents::CashUI.Subscribe(GetLifeToken(),
                                                [this](engine::Vector3 position) { OnCashUI(position); });
    m_levelActivated =
        LevelController::LevelActivated.Subscribe(GetLifeToken(), [this] { OnLevelActivated(); });
}

void GameScreen::RegisterJoystickVisuals() {
    GameManager* manager = ExistingGameManager();
    Car* car = manager ? manager->GetCar() : nullptr;
    // The stick lives somewhere under the car's object, not on this screen, so a missing manager,
    // car or stick all end in the same warning.
    BNGameplay::VirtualJoystick* joystick =
        car ? car->GetGameObject()->GetComponentInChildren<BNGameplay::VirtualJoystick>() : nullptr;
    if (joystick) {
        engine::Canvas* canvas = BNUserInterface::ScreenManager::Instance()->GetCanvas();
        // The manager's canvas comes first; the canvas above this object is only the fallback.
        if (!canvas) canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
        joystick->RegisterUIVisuals(m_joyBack.Get(), m_joyFront.Get(), canvas);
    } else {
        engine::Log::Warning("GameScreen: no car joystick to show the stick visuals for");
    }
    // The stick shows its base (and the handle under it) while it is pressed.
    if (engine::GameObject* back = m_joyBack.Get()) back->SetActive(false);
    engine::GameObject* front = m_joyFront.Get();
    engine::GameObject* back = m_joyBack.Get();
    // A handle nested under the base is hidden with it and keeps its own active flag, so switching
    // on the base alone brings both back. A handle placed elsewhere, or one without a base, has to
    // be switched off by itself.
    if (front && !(back && front->GetTransform()->IsChildOf(back->GetTransform()))) front->SetActive(false);
}

void GameScreen::Start() {
    SetTitle();
    if (BNGameplay::AnimatorHelper* screen = m_screenAnimatorHelper.Get()) {
        // The callback captures a Ref and not the raw pointer, so a helper destroyed during the
        // entrance is skipped.
        engine::Ref<BNGameplay::AnimatorHelper> helper(screen);
        screen->Play(ANIM_APPEAR, [helper] {
            if (BNGameplay::AnimatorHelper* live = helper.Get()) live->Play(ANIM_IDLE);
        });
    }
}

void GameScreen::SetTitle() {
    if (engine::Text* title = m_levelText.Get())
        title->SetText(std::string(LEVEL_TEXT) + " " + std::to_string(CurrentProgress::Level() + 1));
}

void GameScreen::OnLevelActivated() {
    SetTitle();
    BNGameplay::AnimatorHelper* title = m_titleAnimatorHelper.Get();
    if (!title) return;
    // Drops the wait left from the previous activation. Without this, a wait due to end at second
    // 3 would hide a title that was shown again at second 2.
    if (m_titleWait.IsValid()) StopCoroutine(m_titleWait);
    m_titleWait = {};
    engine::Ref<BNGameplay::AnimatorHelper> helper(title);
    engine::Ref<GameScreen> self(this);
    title->Play(ANIM_APPEAR, [helper, self] {
        BNGameplay::AnimatorHelper* live = helper.Get();
        GameScreen* screen = self.Get();
        if (!live || !screen) return;
        live->Play(ANIM_IDLE);
        // The wait runs as a coroutine of this screen, so none is started while its object is
        // inactive; the title then stays in its idle state until a later activation.
        if (!screen->GetGameObject()->IsActiveInHierarchy()) return;
        // The handle is kept so that the next activation can stop this wait. The two seconds count
        // from the appear callback, not from the activation itself.
        screen->m_titleWait =
            screen->StartCoroutine(BNGameplay::CoroutineUtils::Delay(LEVEL_IDLE_TIMER, [helper] {
                BNGameplay::AnimatorHelper* title = helper.Get();
                if (!title) return;
                title->Play(ANIM_DISAPPEAR, [helper] {
                    if (BNGameplay::AnimatorHelper* hidden = helper.Get()) hidden->Play(ANIM_HIDDEN);
                });
            }));
    });
}

void GameScreen::OnToggleVirtualJoystickUI(bool show) {
    engine::GameObject* joystick = m_joystick.Get();
    if (!show) {
        if (joystick) joystick->SetActive(false);
        return;
    }
    if (joystick) joystick->SetActive(true);
    engine::GameObject* hint = m_ftueInfinityControls.Get();
    // Showing the joystick also puts away the tutorial hint. Hiding the joystick leaves the hint
    // as it is, and nothing in this class turns it on again.
    if (hint && hint->IsActiveSelf()) hint->SetActive(false);
}

void GameScreen::OnCashUI(engine::Vector3 worldPosition) {
    GameManager* manager = ExistingGameManager();
    CashUIPoolController* pool = manager ? manager->GetCashUIPoolController() : nullptr;
    CashUI* icon = pool ? pool->Get() : nullptr;
    // Without a manager, a pool or an icon from the pool, the pickup just shows no flying coin.
    if (!icon) return;
    engine::Transform* counter = m_cashBankPoint.Get();
    // The end point is in this screen's local space, while the start is passed on in world space.
    // With an unscaled, unrotated screen at (100, 50) and the counter at (130, 90), the end is
    // (30, 40). Without a counter the icon heads for the screen's own origin.
    const engine::Vector3 end =
        counter ? GetTransform()->InverseTransformPoint(counter->GetPosition()) : engine::Vector3::zero;
    icon->MoveToTarget(worldPosition, end, GetTransform());
}
