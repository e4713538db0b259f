/*
 * Checks when an offline player is stopped from playing and how play is released again. The
 * fixture writes small JSON templates and starts the save data and use statistics; BootCore then
 * builds the UI and the network settings and registers them with Umbrella. Each test boots first,
 * records plays and sessions through Play, and switches Reachability to offline. CheckCanPlay
 * gives the verdict, and the popup count shows whether anything was put on screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/Brenlo.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/network/ForceConnectionRule.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/save/BucketUseStats.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/PopUpBase.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::BucketUseStats;
using BNCore::ForceConnectionRule;
using BNCore::PopUpBase;
using engine::NetworkReachability;

// The boot's core services: save data, use statistics, the core UI with a root canvas and the
// force-connection popup template, and the network settings under test.
class NetworkSettingsTest : public TestWorld {
protected:
    NetworkSettingsTest() {
        // The templates below name their components by type string, so the types are registered
        // before any template is instantiated.
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        BNCore::RegisterBrenloTypes();
        engine::TypeRegistry::Register<BNCore::CoreUIInterface>();
        WriteAsset("Resources/Prefabs/Popups/Force.prefab.json",
                   R"({"id": 1, "name": "Force", "components": [{"type": "PopUpForceConnection"}]})");
        WriteAsset("Resources/Prefabs/WithForce.prefab.json", R"({"id": 1, "name": "Hook", "components": [
            {"type": "CoreUIInterface", "fields": {"m_forceConnectionPopUp": {"asset": "Prefabs/Popups/Force"}}}]})");
        WriteAsset("Resources/Prefabs/WithoutForce.prefab.json",
                   R"({"id": 1, "name": "Hook", "components": [{"type": "CoreUIInterface"}]})");

        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        auto* saveHook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        // Save data comes first because the statistics manager is initialised with a pointer to
        // it.
        World().Service<BNCore::SaveDataManager>().Initialise(saveHook);
        m_stats = std::make_shared<BNCore::UseStatsManager>();
        m_stats->Initialise(&World().Service<BNCore::SaveDataManager>());  // boot 1
    }

    // Boots the core with the given hook template; the rule as the settings document would give it.
    void BootCore(const char* hookTemplate, std::optional<ForceConnectionRule> rule) {
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_hook = engine::Instantiate(engine::Resources::Load<BNCore::CoreUIInterface>(hookTemplate));
        m_hook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_hook);
        m_network = std::make_shared<BNCore::NetworkSettingsManager>();
        m_network->Initialise(m_hook);
        // The reader captures the rule by value because it runs after BootCore has returned. With
        // nullopt no reader is set here, and the test supplies its own.
        if (rule) World().Service<BNCore::ForceConnectionRuleSource>().SetReader([rule] { return rule; });
        BNCore::CoreServices services;
        auto& save = World().Service<BNCore::SaveDataManager>();
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.useStatsManager = m_stats;
        services.coreUI = coreUI;
        services.networkSettingsManager = m_network;
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    }

    // Plays and returns from the background (the fixture's one boot is counted already).
    void Play(int plays, int sessions) {
        // Each resume, a pause call with false, counts as one session. Play(2, 2) therefore leaves
        // two plays and two sessions beside the one boot.
        for (int i = 0; i < plays; ++i) m_stats->RecordANewPlay();
        for (int i = 0; i < sessions; ++i) m_stats->DoOnApplicationPause(false);
    }

    std::shared_ptr<BNCore::UseStatsManager> m_stats;
    std::shared_ptr<BNCore::NetworkSettingsManager> m_network;
    // BootCore sets both raw pointers, so a test must call it before using either.
    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_hook = nullptr;
};

// Positional fields: on or off, boots, sessions, plays. After Play(2, 2) the counts are 1, 2 and
// 2, equal to these thresholds, so reaching a threshold is enough to meet it.
constexpr ForceConnectionRule RULE{true, 1, 2, 2};

TEST_F(NetworkSettingsTest, HoldsAnOfflinePlayerUntilTheDeviceIsOnlineAgain) {
    BootCore("Prefabs/WithForce", RULE);
    Play(2, 2);
    EXPECT_TRUE(Brenlo::CheckCanPlay([] {}));  // online: nothing shown
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    engine::Reachability::Set(NetworkReachability::NotReachable);
    EXPECT_TRUE(Brenlo::IsInAirplaneMode());
    int released = 0;
    EXPECT_FALSE(Brenlo::CheckCanPlay([&released] { ++released; }));
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    Step(30, 0.1);  // three checks, still offline
    EXPECT_EQ(released, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);

    engine::Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    // 30 frames of 0.1 s gave three checks, about one per second, so 1.1 s contains the next check
    // with a frame to spare. The callback must then run exactly once and the popup must close.
    Step(11, 0.1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(Brenlo::CheckCanPlay([] {}));
}

// Offline, the rule holds play only when every condition is met.
TEST_F(NetworkSettingsTest, OfflinePlayGoesOnWhenAnyConditionIsMissing) {
    BootCore("Prefabs/WithForce", std::nullopt);
    Play(2, 2);
    engine::Reachability::Set(NetworkReachability::NotReachable);
    struct Case {
        const char* name;
        const char* hook;
        std::optional<ForceConnectionRule> rule;
    };
    // The recorded counts stay at one boot, two sessions and two plays, while each row breaks one
    // condition. "too few plays" asks for 3 where 2 were recorded. The switched-off row uses
    // thresholds of 0, which are met, so only the switch can let play go on.
    const Case cases[] = {
        {"no popup template", "Prefabs/WithoutForce", RULE},
        {"no settings document (or no such record)", "Prefabs/WithForce", std::nullopt},
        {"rule switched off", "Prefabs/WithForce", ForceConnectionRule{false, 0, 0, 0}},
        {"too few plays", "Prefabs/WithForce", ForceConnectionRule{true, 1, 2, 3}},
        {"too few boots", "Prefabs/WithForce", ForceConnectionRule{true, 2, 2, 2}},
        {"too few sessions", "Prefabs/WithForce", ForceConnectionRule{true, 1, 3, 2}},
    };
    auto& source = World().Service<BNCore::ForceConnectionRuleSource>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hook = engine::Instantiate(engine::Resources::Load<BNCore::CoreUIInterface>(c.hook));
        m_network->Initialise(hook);
        const std::optional<ForceConnectionRule> rule = c.rule;
        // The reader holds its own copy of the rule, so it does not depend on this pass of the
        // loop.
        source.SetReader([rule] { return rule; });
        bool called = false;
        EXPECT_TRUE(m_network->CheckCanPlay([&called] { called = true; }));
        EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
        // When play may go on, the true return is the whole answer; the callback is for a held
        // player who is released later.
        EXPECT_FALSE(called);
    }
    // The same hook and rule with every threshold met hold play.
    m_network->Initialise(m_hook);
    source.SetReader([] { return std::optional<ForceConnectionRule>(RULE); });
    EXPECT_FALSE(m_network->CheckCanPlay({}));
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

// Play is never held with nothing on screen to release it.
TEST_F(NetworkSettingsTest, WithoutARootCanvasOfflinePlayGoesOn) {
    BootCore("Prefabs/WithForce", RULE);
    Play(2, 2);
    engine::Reachability::Set(NetworkReachability::NotReachable);
    // The rule is met and the device is offline, so the lost canvas is the only reason left for
    // CheckCanPlay to return true. m_canvas must not be used after this line.
    engine::Object::DestroyImmediate(m_canvas->GetGameObject());
    EXPECT_TRUE(m_network->CheckCanPlay({}));
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

}  // namespace
