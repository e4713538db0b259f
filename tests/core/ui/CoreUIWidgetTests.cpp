/*
 * Runs the info popup, the force-connection popup, the pause component, the loading spinner and
 * the safe-area arithmetic against a test world. The fixture writes prefabs as JSON, loads the UI
 * hook from one of them, gives it a root canvas and installs a CoreUI in the Umbrella singleton,
 * so a popup call made through the facade ends up as a child of that canvas. Popup state is then
 * read back through the static popup count and through Ref handles, which turn false once their
 * object is destroyed. The safe-area test calls a static function and needs no world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/CoreUIInterface.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/ui/BrenloCanvas.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/PauseTimeScale.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::PopUpBase;

// Builds the whole UI chain before each test: types, then prefabs, canvas, hook, CoreUI and
// finally the facade. Later steps consume what earlier ones made, so keep the order when adding to
// it.
class CoreUIWidgetTest : public TestWorld {
protected:
    CoreUIWidgetTest() {
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        // The body text is a child object reached by id: m_bodyText refers to object 2 and its
        // Text component. Its authored value, "Authored", is what a popup shows when the caller
        // gives no text.
        WriteAsset("Resources/Prefabs/Popups/Info.prefab.json", R"({"id": 1, "name": "Info",
            "components": [{"type": "PopUpInfo", "fields": {"m_bodyText": {"ref": 2, "component": "Text"}}}],
            "children": [{"id": 2, "name": "Body", "components": [{"type": "Text", "fields": {"m_text": "Authored"}}]}]})");
        WriteAsset("Resources/Prefabs/Popups/Force.prefab.json",
                   R"({"id": 1, "name": "Force", "components": [{"type": "PopUpForceConnection"}]})");
        WriteAsset("Resources/Prefabs/Hook.prefab.json", R"({"id": 1, "name": "Hook", "components": [
            {"type": "CoreUIInterface", "fields": {"m_infoPopUp": {"asset": "Prefabs/Popups/Info"}}}]})");
        // Registered before the Hook prefab is loaded, since that prefab names CoreUIInterface as
        // a component type.
        engine::TypeRegistry::Register<BNCore::CoreUIInterface>();
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_hook = engine::Instantiate(engine::Resources::Load<BNCore::CoreUIInterface>("Prefabs/Hook"));
        // Subscribed ahead of SetCanvas, so the change made on the next line is counted; the other
        // way round m_canvasChanges would stay 0.
        m_subs.push_back(BNCore::CoreEvents::OnCanvasChanged.Subscribe([this] { ++m_canvasChanges; }));
        m_hook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_hook);
        BNCore::CoreServices services;
        services.coreUI = coreUI;
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    }

    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_hook = nullptr;
    // Kept as a member because the handler captures this and has to stay subscribed through the
    // test body.
    std::vector<engine::Subscription> m_subs;
    int m_canvasChanges = 0;
};

TEST_F(CoreUIWidgetTest, InfoPopupShowsTheGivenTextUnderTheRootCanvas) {
    // The single change is the SetCanvas call in the fixture's constructor.
    EXPECT_EQ(m_canvasChanges, 1);
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    EXPECT_EQ(core->GetCanvas(), m_canvas);
    int closed = 0;
    core->ShowPopUpInfo([&closed] { ++closed; }, std::string("No connection"));
    // With nullopt the authored text stays, and an empty callback is accepted.
    core->ShowPopUpInfo({}, std::nullopt);
    ASSERT_EQ(m_canvas->GetTransform()->GetChildCount(), 2);
    // Children are in the order the popups were shown, so index 0 is the popup with the given text
    // and index 1 the one without.
    auto bodyOf = [this](int index) {
        return m_canvas->GetTransform()
            ->GetChild(index)
            ->GetGameObject()
            ->GetComponentInChildren<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(bodyOf(0), "No connection");
    EXPECT_EQ(bodyOf(1), "Authored");
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    // No Step follows: the callback and the drop from 2 to 1 both happen inside the press, as this
    // prefab has no outro to wait for.
    m_canvas->GetTransform()
        ->GetChild(0)
        ->GetGameObject()
        ->GetComponent<BNCore::PopUpInfo>()
        ->OnClosedPopUpPressed();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(CoreUIWidgetTest, ForceConnectionClosesOnceOnlineAndIgnoresTheBackButton) {
    PopUpBase* popup = PopUpBase::ShowPopup<BNCore::PopUpForceConnection>("Prefabs/Popups/Force");
    ASSERT_NE(popup, nullptr);
    engine::Ref<PopUpBase> ref(popup);
    // This is the lone open popup, a case in which a plain PopUpBase would close on the back
    // button.
    BNCore::CoreEvents::SendSystemBackPressedEvent();
    EXPECT_TRUE(ref);
    // Eight steps of 0.1 s make 0.8 s, too early to close; the four below bring the total to 1.2
    // s.
    Step(8, 0.1);
    EXPECT_TRUE(ref);
    Step(4, 0.1);  // a second has passed and the device is not in airplane mode
    EXPECT_FALSE(ref);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(CoreUIWidgetTest, TimeStaysPausedUntilEveryPauseIsGone) {
    engine::GameObject* first = engine::GameObject::Create("PauseA");
    first->AddComponent<BNCore::PauseTimeScale>();
    engine::GameObject* second = engine::GameObject::Create("PauseB");
    second->AddComponent<BNCore::PauseTimeScale>();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Destroying one of two pauses takes the count from 2 to 1, and the time scale must stay at 0
    // until the count reaches 0.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(BNCore::PauseTimeScale::PauseCount(), 1);
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CoreUIWidgetTest, SpinnerShowsWhileRequestsArePending) {
    engine::GameObject* object = engine::GameObject::Create("Spinner");
    auto* spinner = object->AddComponent<BNCore::LoadingSpinnerWidget>();
    // Adding the component hides its own object, as nothing is pending yet.
    EXPECT_FALSE(object->IsActiveSelf());
    spinner->AddRequest();
    spinner->AddRequest();
    spinner->RemoveRequest();
    EXPECT_TRUE(object->IsActiveSelf());
    spinner->RemoveRequest();
    // One removal too many: the requests go 1, 2, 1, 0, and this call must leave the count at 0
    // and not at -1, or the next AddRequest would fail to show the spinner.
    spinner->RemoveRequest();
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(spinner->GetPendingRequests(), 0);
}

TEST(BrenloCanvasSafeArea, OffsetsFollowTheSafeAreaEdges) {
    struct Case {
        engine::Rect safe;
        float screen, rect, bottom, top;
    };
    // Gaps in screen pixels are scaled by rect / screen, here 1920 / 2400 = 0.8. The first row
    // leaves 2400 - 2300 = 100 at the top, giving -80; the second starts at 120, giving 96 at the
    // bottom. A screen height of 0 yields zero offsets instead of a division by zero.
    const Case cases[] = {
        {{0, 0, 1080, 2300}, 2400, 1920, 0, -80},   // notch at the top only
        {{0, 120, 1080, 2280}, 2400, 1920, 96, 0},  // lower edge raised, top reaching the screen edge
        {{0, 0, 1080, 2400}, 2400, 1920, 0, 0},     // desktop: the whole screen
        {{0, 0, 1080, 2400}, 0, 1920, 0, 0},        // no screen height
    };
    for (const Case& c : cases) {
        const engine::Vector2 offsets = BNCore::BrenloCanvas::SafeAreaOffsets(c.safe, c.screen, c.rect);
        EXPECT_NEAR(offsets.x, c.bottom, 1e-3f);
        EXPECT_NEAR(offsets.y, c.top, 1e-3f);
    }
}

}  // namespace
