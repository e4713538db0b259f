/*
 * Checks the gameplay events from the sending side and the listening side. A table of senders is
 * run against recorders hooked to the events, so a sender that raises the wrong event, a second
 * one or a changed argument shows up as a different log. The remaining tests fix the delivery
 * rules: handlers run in the order they subscribed, changes made during a send count from the next
 * one, and a handler tied to a dead owner is skipped. Subscription objects keep the handlers
 * registered, so where they are declared and when they end matters throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ZombieData.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/TestWorld.h"

namespace {

// A listener that counts the kills it hears while it lives.
class KillListener : public engine::Behaviour {
public:
    int m_heard = 0;

protected:
    // Runs inside AddComponent, so the component hears a send made straight after it was added,
    // without a frame in between.
    void Awake() override {
        m_killed = GameplayEvents::ZombieKilled.Subscribe([this](std::shared_ptr<ZombieData>) { ++m_heard; });
    }

private:
    // Held as a member so that the registration ends with the component; the handler captures this
    // and must not outlive it.
    engine::Subscription m_killed;
};

using GameplayEventsTest = TestWorld;

// Every sender raises its own event, and only it, with the argument it was given.
TEST_F(GameplayEventsTest, EachSenderRaisesExactlyItsOwnEvent) {
    // Declared before the subscriptions so that it outlives them: the handlers write into it
    // through a reference.
    std::vector<std::string> heard;
    engine::Subscriptions subscriptions;
    auto record = [&heard](std::string what) { heard.push_back(std::move(what)); };
    // The handler copies record and the name, because the helper's own parameters are gone by the
    // time an event is sent.
    auto basic = [&](engine::Event<>& event, std::string name) {
        subscriptions.Add(event.Subscribe([record, name] { record(name); }));
    };
    auto flag = [&](engine::Event<bool>& event, std::string name) {
        subscriptions.Add(
            event.Subscribe([record, name](bool b) { record(name + (b ? " true" : " false")); }));
    };
    // Logs the health found through the pointer, or -1 for a null one, so a sender that drops its
    // argument is told apart from one that passes it on.
    auto zombie = [&](engine::Event<std::shared_ptr<ZombieData>>& event, std::string name) {
        subscriptions.Add(event.Subscribe([record, name](std::shared_ptr<ZombieData> z) {
            record(name + " " + std::to_string(z ? z->maxHealth : -1.0f));
        }));
    };
    basic(GameplayEvents::LevelUnloadedEvent, "LevelUnloaded");
    zombie(GameplayEvents::ZombieKilled, "ZombieKilled");
    zombie(GameplayEvents::ZombieTargetAchieved, "ZombieTargetAchieved");
    flag(GameplayEvents::CampArea, "CampArea");
    flag(GameplayEvents::EnemyArea, "EnemyArea");
    subscriptions.Add(GameplayEvents::NotifyRemainingZombies.Subscribe(
        [record](int32_t n) { record("NotifyRemainingZombies " + std::to_string(n)); }));
    flag(GameplayEvents::ToggleVirtualJoystickUI, "ToggleVirtualJoystickUI");
    flag(GameplayEvents::ShopFTUEActiveEvent, "ShopFTUEActive");
    flag(GameplayEvents::CarIsFullEvent, "CarIsFull");
    subscriptions.Add(GameplayEvents::CashUI.Subscribe([record](engine::Vector3 p) {
        record("CashUI " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," +
               std::to_string(int(p.z)));
    }));
    subscriptions.Add(GameplayEvents::ProgressBar.Subscribe(
        [record](float f) { record("ProgressBar " + std::to_string(f)); }));
    basic(GameplayEvents::LevelComplete, "LevelComplete");
    basic(GameplayEvents::StageComplete, "StageComplete");
    basic(GameplayEvents::GameOver, "GameOver");
    basic(GameplayEvents::RestartedGame, "RestartedGame");
    basic(GameplayEvents::GameStarted, "GameStarted");
    basic(GameplayEvents::LevelGeneratedEvent, "LevelGenerated");

    // 7 differs from the -1 logged for null, so the expected text appears only if this object
    // reaches the handler.
    auto data = std::make_shared<ZombieData>();
    data->maxHealth = 7.0f;
    // Senders without arguments go in directly; the others are wrapped with a fixed argument.
    // Numbers are expected through std::to_string, as the recorders write them, so both sides
    // format alike.
    const struct {
        std::function<void()> send;
        std::string expected;
    } cases[] = {
        {GameplayEvents::SendLevelUnloadedEvent, "LevelUnloaded"},
        {[&] { GameplayEvents::SendZombieKilledEvent(data); }, "ZombieKilled " + std::to_string(7.0f)},
        {[&] { GameplayEvents::SendZombieTargetAchievedEvent(data); },
         "ZombieTargetAchieved " + std::to_string(7.0f)},
        {[] { GameplayEvents::SendCampAreaEvent(true); }, "CampArea true"},
        {[] { GameplayEvents::SendEnemyAreaEvent(false); }, "EnemyArea false"},
        {[] { GameplayEvents::SendNotifyRemainingZombiesEvent(12); }, "NotifyRemainingZombies 12"},
        {[] { GameplayEvents::SendToggleVirtualJoystickUIEvent(true); }, "ToggleVirtualJoystickUI true"},
        {[] { GameplayEvents::SendShopFTUEActiveEvent(false); }, "ShopFTUEActive false"},
        {[] { GameplayEvents::SendCarIsFullEvent(true); }, "CarIsFull true"},
        {[] { GameplayEvents::SendCashUIEvent(engine::Vector3(1, -2, 3)); }, "CashUI 1,-2,3"},
        {[] { GameplayEvents::SendProgressBarEvent(0.25f); }, "ProgressBar " + std::to_string(0.25f)},
        {GameplayEvents::SendLevelCompleteEvent, "LevelComplete"},
        {GameplayEvents::SendStageCompleteEvent, "StageComplete"},
        {GameplayEvents::SendGameOverEvent, "GameOver"},
        {GameplayEvents::SendRestartGameEvent, "RestartedGame"},
        {GameplayEvents::SendGameStartedEvent, "GameStarted"},
        {GameplayEvents::SendLevelGeneratedEvent, "LevelGenerated"},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.send();
        // Compares the whole log, not just its last entry: with recorders on the other events too,
        // an extra or repeated raise makes the list longer and fails.
        EXPECT_EQ(heard, std::vector<std::string>{c.expected});
    }
}

TEST_F(GameplayEventsTest, ListenersRunInSubscriptionOrderAndChangesDuringASendApplyToLaterSends) {
    std::vector<int> calls;
    engine::Subscription first = GameplayEvents::GameStarted.Subscribe([&] { calls.push_back(1); });
    // Declared ahead of the handler that fills it, which captures it by reference.
    engine::Subscription late;
    engine::Subscription second = GameplayEvents::GameStarted.Subscribe([&] {
        calls.push_back(2);
        first.Unsubscribe();  // still called in this send: it was registered when the send began
        // This handler runs in both sends; without the check the second send would subscribe the
        // late handler again.
        if (!late.Connected()) late = GameplayEvents::GameStarted.Subscribe([&] { calls.push_back(3); });
    });
    // Two registrations with the same effect are separate entries, so each adds its own 4 and can
    // be ended alone.
    engine::Subscription twice = GameplayEvents::GameStarted.Subscribe([&] { calls.push_back(4); });
    engine::Subscription again = GameplayEvents::GameStarted.Subscribe([&] { calls.push_back(4); });

    GameplayEvents::SendGameStartedEvent();
    // 1 is present although its subscription ended during the send, and 3 is absent because it was
    // added during it.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4, 4}));

    calls.clear();
    again.Unsubscribe();  // one of the two registrations goes; the other stays
    GameplayEvents::SendGameStartedEvent();
    // 1 is gone, 2 still runs, one 4 remains, and 3 comes last because it subscribed after the
    // others.
    EXPECT_EQ(calls, (std::vector<int>{2, 4, 3}));
}

TEST_F(GameplayEventsTest, AListenerWhoseOwnerIsDestroyedIsNeverCalled) {
    GameplayEvents::SendGameStartedEvent();  // no listener: nothing happens

    engine::GameObject* object = engine::GameObject::Create("Listener");
    KillListener* listener = object->AddComponent<KillListener>();
    // A null zombie is enough here, as neither handler in this test looks at its argument.
    GameplayEvents::SendZombieKilledEvent(nullptr);
    EXPECT_EQ(listener->m_heard, 1);

    // A handler tied to an owner's life but kept elsewhere is skipped as soon as the owner dies.
    int tiedCalls = 0;
    // The test holds this subscription itself, so destroying the object does not end it; the life
    // token alone must stop the call.
    engine::Subscription tied = GameplayEvents::ZombieKilled.Subscribe(
        object->GetLifeToken(), [&tiedCalls](std::shared_ptr<ZombieData>) { ++tiedCalls; });
    // The listener's own handler would write into freed memory here if it were still called.
    engine::Object::DestroyImmediate(object);
    GameplayEvents::SendZombieKilledEvent(nullptr);
    EXPECT_EQ(tiedCalls, 0);
    // The send is repeated after a full frame, so the rule is checked both right after the
    // destruction and once the frame's work is done.
    Step();
    GameplayEvents::SendZombieKilledEvent(nullptr);
    EXPECT_EQ(tiedCalls, 0);
}

}  // namespace
