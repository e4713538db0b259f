#pragma once
#include <memory>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/BucketTournaments.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "framework/tournaments/TournamentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

// The save hook of a project that runs tournaments: this game's buckets and the tournament bucket.
class TournamentSaveHook : public BNCore::SaveDataInterface {
public:
    static void Reflect(engine::TypeInfo<TournamentSaveHook>& t) { t.Inherit<BNCore::SaveDataInterface>(); }
    void CreateProjectBuckets(BNCore::SaveDataManager::BucketList& buckets) override {
        buckets.push_back(std::make_unique<BNCore::BucketGameplaySubmodule>());
        buckets.push_back(std::make_unique<BNCore::BucketTournaments>());
    }
};

// A world whose facade holds a save manager, booted with the tournament bucket or, when asked, with
// this game's own hook (which has none).
class TournamentTestWorld : public TestWorld {
protected:
    explicit TournamentTestWorld(bool withTournamentBucket = true) {
        BNCore::RegisterBrenloTypes();
        BNGameplay::RegisterTournamentsTypes();
        engine::TypeRegistry::Register<TournamentSaveHook>();
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        BNCore::SaveDataInterface* hook = nullptr;
        if (withTournamentBucket) {
            hook = boot->AddComponent<TournamentSaveHook>();
        } else {
            hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        }
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    }
};
