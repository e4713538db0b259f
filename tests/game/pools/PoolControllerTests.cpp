/*
 * Checks the particle, bullet and bomb pool controllers on prefabs that the fixture writes as
 * JSON, so every pool's template and size is known. A test instantiates a pools object, takes
 * elements with Get, and looks at where they sit in the hierarchy and whether they are active.
 * Particle pools have a fixed size and answer null when they run dry, while bullet and bomb pools
 * make more elements. An element that goes back becomes an inactive child of the pools object, and
 * a later Get hands it out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameVocabularyTypes.h"
#include "game/flow/GameManager.h"
#include "game/pools/BombPoolController.h"
#include "game/pools/BulletPoolController.h"
#include "game/pools/ParticlePoolController.h"
#include "game/pools/ParticlePoolZombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using GameEnums::BombType;
using GameEnums::BulletType;
using GameEnums::ParticleType;

class PoolControllerTest : public TestWorld {
protected:
    PoolControllerTest() {
        // The prefabs written below name component types and enum values such as HIT or GUN as
        // text. Registration comes first, so the names are known by the time a test loads a
        // prefab.
        engine::RegisterRenderTypes();
        RegisterGameVocabularyTypes();
        // A short effect that reports its stop: one burst, gone within 0.2 s.
        WriteAsset("Resources/Prefabs/Effect.prefab.json", R"({"id": 1, "name": "Effect", "components": [
            {"type": "ParticleSystem", "fields": {"m_duration": 0.1, "m_loop": false, "m_playOnAwake": false,
              "m_startLifetime": [0.1, 0.1], "m_rateOverTime": 0, "m_bursts": [{"time": 0, "count": 3}],
              "m_stopAction": "Callback"}},
            {"type": "ParticlePoolBasic"}]})");
        WriteAsset("Resources/Prefabs/Bullet.prefab.json",
                   R"({"id": 1, "name": "Bullet", "components": [{"type": "Bullet"}]})");
        WriteAsset("Resources/Prefabs/Bomb.prefab.json",
                   R"({"id": 1, "name": "Bomb", "components": [{"type": "Bomb"}]})");
        // An amount of 1 makes the second Get telling: a fixed pool must answer null there, a
        // growing one must create an element. The templates are named by the same short path that
        // Resources::Load takes, without the Resources folder or the file ending.
        WriteAsset("Resources/Prefabs/Pools.prefab.json", R"({"id": 1, "name": "Pools", "components": [
            {"type": "ParticlePoolController", "fields": {"m_datas": [
                {"m_particleType": "HIT", "m_template": {"asset": "Prefabs/Effect"}, "m_amount": 1}]}},
            {"type": "BulletPoolController", "fields": {"m_datas": [
                {"m_bulletType": "GUN", "m_template": {"asset": "Prefabs/Bullet"}, "m_amount": 1}]}},
            {"type": "BombPoolController", "fields": {"m_datas": [
                {"m_bombType": "NORMAL", "m_template": {"asset": "Prefabs/Bomb"}, "m_amount": 1}]}}]})");
    }

    // Every call makes a separate copy with its own controllers and pools. The check is EXPECT
    // because gtest's ASSERT macros can only be used in functions that return void.
    engine::GameObject* MakePools() {
        engine::GameObject* pools =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/Pools"));
        EXPECT_TRUE(pools);
        return pools;
    }

    // Uses the element's own active flag, so an element that is only hidden by an inactive parent
    // does not count as idle.
    static bool IsIdleUnder(const engine::Component* element, const engine::GameObject* parent) {
        return !element->GetGameObject()->IsActiveSelf() &&
               element->GetTransform()->GetParent() == parent->GetTransform();
    }
};

TEST_F(PoolControllerTest, ASizeOneParticlePoolHandsOutItsEffectAgainOnlyAfterItStopped) {
    engine::GameObject* pools = MakePools();
    auto* controller = pools->GetComponent<ParticlePoolController>();
    EXPECT_EQ(controller->Get(ParticleType::ZOMBIE_KILL, true), nullptr);  // no entry for the type

    ParticlePoolBase* effect = controller->Get(ParticleType::HIT, true);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(effect->GetParent(), pools->GetTransform());
    ASSERT_TRUE(effect->GetParticle());
    EXPECT_TRUE(effect->GetParticle()->IsPlaying());
    EXPECT_EQ(controller->Get(ParticleType::HIT, true), nullptr);  // the pool never grows

    // 20 steps of 0.02 s make 0.4 s, twice the 0.2 s the effect can last: 0.1 s of duration plus a
    // particle lifetime of 0.1 s.
    Step(20, 0.02);  // the effect stops and returns by itself
    EXPECT_TRUE(IsIdleUnder(effect, pools));
    // With a single effect in the pool, getting the same pointer back proves that the effect
    // really returned. The false argument hands it out active but silent, which leaves the start
    // to the caller's PlayParticle.
    ParticlePoolBase* again = controller->Get(ParticleType::HIT, false);
    EXPECT_EQ(again, effect);
    EXPECT_FALSE(again->GetParticle()->IsPlaying());  // not asked to play
    again->PlayParticle();
    EXPECT_TRUE(again->GetParticle()->IsPlaying());
}

// Bullets and bombs are one family: a pool of one grows, and a returned element is reused first.
template <class Controller, class Type>
void ExpectGrowsAndReuses(engine::GameObject* pools, Type type) {
    auto* controller = pools->GetComponent<Controller>();
    auto* first = controller->Get(type);
    auto* second = controller->Get(type);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
    // controller.
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The second element was created because the pool was empty. It must know the same pool as the
    // first, or its ReturnToPool could not bring it back here.
    EXPECT_TRUE(first->GetPool());
    EXPECT_EQ(first->GetPool(), second->GetPool());
    EXPECT_TRUE(second->GetGameObject()->IsActiveInHierarchy());

    // The first element stays out, so the returned one is the only idle element. The next Get must
    // pick it; a different pointer would mean the pool grew although it had something to reuse.
    second->ReturnToPool();
    EXPECT_FALSE(second->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(second->GetTransform()->GetParent(), pools->GetTransform());
    EXPECT_EQ(controller->Get(type), second);
}

TEST_F(PoolControllerTest, BulletAndBombPoolsGrowPastTheirAmountAndReuseReturnedElements) {
    engine::GameObject* pools = MakePools();
    ExpectGrowsAndReuses<BulletPoolController>(pools, BulletType::GUN);
    ExpectGrowsAndReuses<BombPoolController>(pools, BombType::NORMAL);
    // The prefab has a bullet entry for GUN only. Growing applies to a type that has an entry; a
    // value without one gives null.
    EXPECT_EQ(pools->GetComponent<BulletPoolController>()->Get(static_cast<BulletType>(3)), nullptr);
}

TEST_F(PoolControllerTest, ControllersFillTheGameManagersSlotsButNeverMakeAManager) {
    // The first set of pools wakes up with no manager present. If a controller reached for the
    // manager in a way that creates one, Exist would be true on the next line.
    MakePools();
    EXPECT_FALSE(GameManager::Exist());

    // The manager has to exist before the second set is instantiated, because that set is the one
    // expected in its slots. The first set is still in the world, so the comparisons also show
    // that the slots do not hold its controllers.
    GameManager* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject* pools = MakePools();
    EXPECT_EQ(manager->GetParticlePoolController(), pools->GetComponent<ParticlePoolController>());
    EXPECT_EQ(manager->GetBulletPoolController(), pools->GetComponent<BulletPoolController>());
    EXPECT_EQ(manager->GetBombPoolController(), pools->GetComponent<BombPoolController>());
}

TEST_F(PoolControllerTest, AnEntryRepeatingATypeOrLackingATemplateIsLoggedAndSkipped) {
    // One usable entry, one that repeats HIT with another amount, and one with no template. Both
    // bad entries must be reported without spoiling the good one.
    WriteAsset("Resources/Prefabs/BadPools.prefab.json", R"({"id": 1, "name": "Pools", "components": [
        {"type": "ParticlePoolController", "fields": {"m_datas": [
            {"m_particleType": "HIT", "m_template": {"asset": "Prefabs/Effect"}, "m_amount": 1},
            {"m_particleType": "HIT", "m_template": {"asset": "Prefabs/Effect"}, "m_amount": 5},
            {"m_particleType": "HEAL", "m_amount": 2}]}}]})");
    engine::GameObject* pools =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/BadPools"));
    ASSERT_TRUE(pools);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "repeats a type already pooled"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "has no template"));
    auto* controller = pools->GetComponent<ParticlePoolController>();
    // The two calls tell the possible treatments of the repeated entry apart. Had its amount of 5
    // replaced the first entry or been added to it, the second Get would still find an effect.
    EXPECT_TRUE(controller->Get(ParticleType::HIT, false));
    EXPECT_EQ(controller->Get(ParticleType::HIT, false), nullptr);  // the first entry's single effect
    EXPECT_EQ(controller->Get(ParticleType::HEAL, false), nullptr);
}

TEST_F(PoolControllerTest, AZombieEffectTintsItsOwnTrail) {
    // The trail is named by its id inside the prefab. Each instantiated copy has to point to its
    // own child 2, otherwise colouring one trail would colour another.
    WriteAsset("Resources/Prefabs/Kill.prefab.json", R"({"id": 1, "name": "Kill", "components": [
        {"type": "ParticleSystem", "fields": {"m_loop": false, "m_playOnAwake": false, "m_stopAction": "Callback"}},
        {"type": "ParticlePoolZombie", "fields": {"m_trailParticle": {"ref": 2, "component": "ParticleSystem"}}}],
        "children": [{"id": 2, "name": "Trail", "components": [{"type": "ParticleSystem"}]}]})");
    WriteAsset("Resources/Prefabs/KillPools.prefab.json", R"({"id": 1, "name": "Pools", "components": [
        {"type": "ParticlePoolController", "fields": {"m_datas": [
            {"m_particleType": "ZOMBIE_KILL", "m_template": {"asset": "Prefabs/Kill"}, "m_amount": 2}]}}]})");
    engine::GameObject* pools =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/KillPools"));
    ASSERT_TRUE(pools);
    auto* controller = pools->GetComponent<ParticlePoolController>();
    // Get returns the base type, so the cast also proves that the template's ParticlePoolZombie
    // was found. Both effects are taken before any colouring, which makes them two different
    // copies.
    auto* first = dynamic_cast<ParticlePoolZombie*>(controller->Get(ParticleType::ZOMBIE_KILL, false));
    auto* second = dynamic_cast<ParticlePoolZombie*>(controller->Get(ParticleType::ZOMBIE_KILL, false));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Red has a green channel of 0 and the untouched systems show 1, so reading green alone is
    // enough to tell a tinted system from an untinted one.
    first->SetTrailColor(engine::Color(1, 0, 0, 1));
    auto* firstTrail =
        first->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>();
    auto* secondTrail =
        second->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(firstTrail->GetStartColor().g, 0.0f);
    EXPECT_FLOAT_EQ(secondTrail->GetStartColor().g, 1.0f);           // each copy has its own trail
    EXPECT_FLOAT_EQ(first->GetParticle()->GetStartColor().g, 1.0f);  // the effect itself keeps its colour

    // An effect taken but not played goes back by hand, so the fixed pool does not run dry.
    second->ReturnToPool();
    EXPECT_TRUE(IsIdleUnder(second, pools));
    // Both effects of this pool of two were out and only the second came back, so it is the only
    // one Get can return.
    EXPECT_EQ(controller->Get(ParticleType::ZOMBIE_KILL, false), second);
}

}  // namespace
