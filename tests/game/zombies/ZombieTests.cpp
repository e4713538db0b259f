/*
 * Drives zombies through simulated frames and checks hit timing, health limits, kill
 * announcements, haptic pulses and pooled particle effects. The base fixture installs recorders
 * for pulses, killed types and hidden zombies, and the tests hit a zombie and then read what was
 * recorded. A zombie ignores hits until its type's hitTime has passed since it was configured, so
 * each test makes its zombies, steps the clock and then hits. The second fixture adds a game
 * manager and a particle pool loaded from prefab files it writes itself, so effects can be counted
 * and measured in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/facade/services/IHapticsManager.h"
#include "core/haptics/HapticType.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/data/ZombieData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/pools/ParticlePoolController.h"
#include "game/pools/ParticlePoolZombie.h"
#include "game/zombies/CrowdTypes.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the pulses the play asks for.
class RecordingHaptics : public BNCore::IHapticsManager {
public:
    void Initialise() override {}
    void Trigger(BNHaptics::HapticType type) override { m_pulses.push_back(type); }
    // Bursts are dropped, so m_pulses holds single triggers alone and a burst would not show in
    // the counts.
    void TriggerBurst(int, float, BNHaptics::HapticType, bool, std::function<void()>) override {}
    // This and GetEnabled answer true so that a caller that asks first still goes on to Trigger.
    bool GetSupported() const override { return true; }
    bool GetEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    std::vector<BNHaptics::HapticType> m_pulses;
};

// Members are destroyed in reverse order, so m_killedListener goes before the vectors; keep it
// last, since its lambda writes to m_killed.
class ZombieTest : public TestWorld {
protected:
    ZombieTest() {
        RegisterCrowdTypes();
        // The service is lent, not handed over: m_haptics stays a member of the fixture and is
        // already built when this body runs.
        BNCore::Umbrella::Instance().InitialiseHapticsUmbrella(
            BNCore::ServiceRef<BNCore::IHapticsManager>::Borrowed(&m_haptics));
        m_type = std::make_shared<ZombieData>();
        // The tests lean on these two numbers: 10 health makes Hit(10) an exact kill, and steps of
        // 0.6 s just clear the 0.5 s interval.
        m_type->maxHealth = 10.0f;
        m_type->hitTime = 0.5f;
        m_killedListener = GameplayEvents::ZombieKilled.Subscribe(
            [this](std::shared_ptr<ZombieData> type) { m_killed.push_back(type); });
    }

    Zombie* MakeZombie(int collection = 0) {
        auto* zombie = engine::GameObject::Create("Zombie")->AddComponent<Zombie>();
        // The hide callback merely notes the pointer and leaves the object in place, so a test can
        // still inspect a zombie after its death.
        zombie->Configure(m_type, static_cast<int>(m_hidden.size() + 100),
                          [this](Zombie& z) { m_hidden.push_back(&z); });
        zombie->SetCollectionIndex(collection);
        return zombie;
    }

    RecordingHaptics m_haptics;
    std::shared_ptr<ZombieData> m_type;
    std::vector<std::shared_ptr<ZombieData>> m_killed;
    std::vector<Zombie*> m_hidden;
    engine::Subscription m_killedListener;
};

// Follows one zombie through an early hit, a real hit, healing, death and a hit after death.
// Health goes 10, 7, 10, 0.
TEST_F(ZombieTest, HitsCountOnlyAfterTheIntervalAndClampHealth) {
    Step(1, 1.0);  // away from the clock's start, so the interval is measured from configuration
    Zombie* zombie = MakeZombie();
    zombie->Hit(3.0f);
    EXPECT_FLOAT_EQ(zombie->GetCurrentHealth(), 10.0f);  // placed less than hitTime ago
    EXPECT_FALSE(zombie->CanHit());

    Step(1, 0.6);
    ASSERT_TRUE(zombie->CanHit());
    zombie->Hit(3.0f);
    EXPECT_FLOAT_EQ(zombie->GetCurrentHealth(), 7.0f);
    EXPECT_FALSE(zombie->CanHit());  // the hit restarted the interval

    Step(1, 0.6);
    // 7 + 50 would be 57; the result is held at 10.
    zombie->Hit(-50.0f);  // healing stops at maxHealth, and still counts as a hit
    EXPECT_FLOAT_EQ(zombie->GetCurrentHealth(), 10.0f);
    EXPECT_FALSE(zombie->CanHit());

    Step(1, 0.6);
    int callbacks = 0;
    // 10 - 25 would be -15; health stops at 0. The hit's callback, the kill event and the hide
    // callback have each run once by the time Hit returns.
    zombie->Hit(25.0f, [&callbacks] { ++callbacks; });
    EXPECT_FLOAT_EQ(zombie->GetCurrentHealth(), 0.0f);
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(m_killed.size(), 1u);
    EXPECT_EQ(m_killed[0], m_type);
    ASSERT_EQ(m_hidden.size(), 1u);
    EXPECT_EQ(m_hidden[0], zombie);
    EXPECT_FALSE(zombie->GetGameObject()->IsActiveSelf());

    Step(1, 0.6);
    // The interval has passed again, so it is death and not timing that turns this hit away, and
    // its callback is not run either.
    zombie->Hit(25.0f, [&callbacks] { ++callbacks; });  // the dead are not hit again
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(m_killed.size(), 1u);
}

// No step separates the five hits, so they share one frame. The limit applies to the pulse, not to
// the kill event or the hide callback.
TEST_F(ZombieTest, ManyKillsInOneFrameGiveOnePulseButEveryKillIsAnnounced) {
    Step(1, 1.0);
    std::vector<Zombie*> zombies;
    // Collections alternate 0, 1, 0, 1, 0, which shows that the single pulse is shared across
    // collections.
    for (int i = 0; i < 5; ++i) zombies.push_back(MakeZombie(i % 2));
    Step(1, 0.6);
    for (Zombie* zombie : zombies) zombie->Hit(10.0f);
    EXPECT_EQ(m_killed.size(), 5u);
    EXPECT_EQ(m_hidden.size(), 5u);
    ASSERT_EQ(m_haptics.m_pulses.size(), 1u);
    EXPECT_EQ(m_haptics.m_pulses[0], BNHaptics::HapticType::MEDIUM);

    Step(1, 0.2);  // past the pulse interval: the next kill pulses again
    MakeZombie();
    Step(1, 0.6);
    // A new zombie has its own interval to wait out, hence the further 0.6 s before it can be
    // killed.
    Zombie* late = MakeZombie();
    Step(1, 0.6);
    late->Hit(10.0f);
    EXPECT_EQ(m_haptics.m_pulses.size(), 2u);
}

// The game manager with a particle pool of three HIT effects and three zombie-kill effects.
class ZombieEffectsTest : public ZombieTest {
protected:
    ZombieEffectsTest() {
        engine::RegisterRenderTypes();
        RegisterGameVocabularyTypes();
        // The system loops and does not start on awake: a copy waiting in the pool is idle, and
        // one taken out keeps playing until it is stopped, so Playing can tell them apart.
        WriteAsset("Resources/Prefabs/Hit.prefab.json", R"({"id": 1, "name": "Hit", "components": [
            {"type": "ParticleSystem", "fields": {"m_loop": true, "m_playOnAwake": false, "m_stopAction": "Callback"}},
            {"type": "ParticlePoolBasic"}]})");
        // The trail reference points at id 2, the child in the same prefab; the test later reaches
        // it as child 0 of the kill effect.
        WriteAsset("Resources/Prefabs/Kill.prefab.json", R"({"id": 1, "name": "Kill", "components": [
            {"type": "ParticleSystem", "fields": {"m_loop": true, "m_playOnAwake": false, "m_stopAction": "Callback"}},
            {"type": "ParticlePoolZombie", "fields": {"m_trailParticle": {"ref": 2, "component": "ParticleSystem"}}}],
            "children": [{"id": 2, "name": "Trail", "components": [{"type": "ParticleSystem"}]}]})");
        // Three copies of each effect are available, so seeing a single kill effect after three
        // kills cannot be the result of an empty pool.
        WriteAsset("Resources/Prefabs/Pools.prefab.json", R"({"id": 1, "name": "Pools", "components": [
            {"type": "ParticlePoolController", "fields": {"m_datas": [
                {"m_particleType": "HIT", "m_template": {"asset": "Prefabs/Hit"}, "m_amount": 3},
                {"m_particleType": "ZOMBIE_KILL", "m_template": {"asset": "Prefabs/Kill"}, "m_amount": 3}]}}]})");
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        m_pools = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/Pools"));
        m_type->material = std::make_shared<engine::Material>(engine::Shader::Placeholder());
        // A scale other than 1 makes its use visible: the tests expect it in the hit effect's
        // depth and in the kill effect's size.
        m_type->material->SetFloat("MasterScale", 2.0f);
        auto currency = std::make_shared<ZombieCurrencyData>();
        currency->id = "head_red";
        currency->currencyMaterial = std::make_shared<engine::Material>(engine::Shader::Placeholder());
        currency->currencyMaterial->SetMainColor({0.9f, 0.1f, 0.2f, 1});
        m_type->zombieCurrencyData = currency;
    }

    // The effects of a type that are out of the pool, playing.
    std::vector<engine::Transform*> Playing(const std::string& name) const {
        std::vector<engine::Transform*> out;
        // The name must match exactly, which keeps the kill effect's own "Trail" system out of the
        // count.
        for (auto* system : m_pools->GetComponentsInChildren<engine::ParticleSystem>())
            if (system->GetGameObject()->GetName() == name && system->IsPlaying())
                out.push_back(system->GetTransform());
        return out;
    }

    engine::GameObject* m_pools = nullptr;
};

// Checks which zombie's effect is shown as well as how many: the first kill of the frame decides
// the position.
TEST_F(ZombieEffectsTest, KillsInOneFrameShowOneTintedKillEffectAndOnlyTheFirstCollectionShowsHits) {
    Step(1, 1.0);
    Zombie* first = MakeZombie(0);
    // The other two stay at their starting position, so an effect at (3, 4) can only belong to
    // this zombie.
    first->GetTransform()->SetPosition({3, 4, 0});
    Zombie* other = MakeZombie(1);
    Zombie* third = MakeZombie(0);
    Step(1, 0.6);

    other->Hit(1.0f);  // a zombie of another collection shows no hit effect
    EXPECT_TRUE(Playing("Hit").empty());
    first->Hit(1.0f);
    ASSERT_EQ(Playing("Hit").size(), 1u);
    // The effect takes the zombie's x and y; its z is -0.7 times the material's MasterScale of 2,
    // which is -1.4.
    EXPECT_EQ(Playing("Hit")[0]->GetPosition(), engine::Vector3(3, 4, -0.7f * 2.0f));

    // The 1-point hits restarted the interval for two of the zombies, so time must pass before the
    // killing hits count.
    Step(1, 0.6);
    first->Hit(50.0f);
    other->Hit(50.0f);
    third->Hit(50.0f);
    EXPECT_EQ(m_killed.size(), 3u);
    const auto kills = Playing("Kill");
    ASSERT_EQ(kills.size(), 1u);
    // The offset constant is applied to z here, in spite of its name.
    EXPECT_EQ(kills[0]->GetPosition(), engine::Vector3(3, 4, Zombie::PARTICLE_OFFSET_Y));
    EXPECT_EQ(kills[0]->GetLocalScale(), engine::Vector3(2, 2, 2));
    // The colour is read from the trail child, where the currency material's main colour is
    // expected to arrive.
    const auto* trail = kills[0]->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(trail->GetStartColor().r, 0.9f);
    EXPECT_FLOAT_EQ(trail->GetStartColor().g, 0.1f);
}

}  // namespace
