#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IProgressManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "economy/EconomyTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneSystem.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderTypes.h"
#include "tests/support/TestWorld.h"

// The player's position as a test sets it, with a note of every stage reported as started and of
// the level size of every completion (which advances as the real manager does).
class FakeProgress final : public BNCore::IProgressManager {
public:
    int GetCurrentLevel() const override { return m_level; }
    int GetCurrentStage() const override { return m_stage; }
    void StartStage(int stageNumber) override { m_started.push_back(stageNumber); }
    bool CompleteStage(int levelSize, int, int) override {
        m_completed.push_back(levelSize);
        if (++m_stage < levelSize || levelSize < 1) return false;
        m_stage = 0;
        ++m_level;
        return true;
    }
    void FailStage(int, int) override { ++m_failed; }
    void OverrideLevel(int level) override { m_level = level; }
    void OverrideStage(int stage) override { m_stage = stage; }

    int m_level = 0;
    int m_stage = 0;
    std::vector<int> m_started;
    std::vector<int> m_completed;
    int m_failed = 0;
};

// A booted facade (save buckets, a settable progress manager) and a level list of two levels: level
// 0 has the stages "StageA" and "StageB", level 1 the stage "StageC". Each level's data gives a kill
// target of 10 times (level + 1); the stage scenes are written by the tests.
class FlowTestWorld : public TestWorld {
protected:
    FlowTestWorld() {
        engine::RegisterRenderTypes();
        BNCore::RegisterBrenloTypes();
        BNGameplay::RegisterFrameworkTypes();
        RegisterEconomyTypes();
        RegisterGameTypes();
        auto* hook = engine::GameObject::Create("Boot")->AddComponent<BNCore::ProjectSaveDataInterface>();
        engine::Object::DontDestroyOnLoad(hook->GetGameObject());
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        m_progress = std::make_shared<FakeProgress>();
        facade.InitialiseGameCoreUmbrella({}, m_progress);

        WriteTexture("Resources/Levels/Zones.png");
        for (int level = 0; level < 2; ++level) {
            WriteAsset("Resources/Levels/Level" + std::to_string(level) + ".asset.json",
                       R"({"type": "LevelData", "fields": {"zombieKillTarget": )" +
                           std::to_string(10 * (level + 1)) +
                           R"(, "levelTexture": {"asset": "Levels/Zones"}}})");
        }
        WriteAsset("Resources/Levels/Stages.asset.json", R"({"type": "MultiSceneListData", "fields": {
            "startScene": {"m_name": ""}, "finalScene": {"m_name": ""},
            "levels": [
                {"clientId": "a", "scenes": [{"m_name": "StageA"}, {"m_name": "StageB"}],
                 "m_customData": {"asset": "Levels/Level0"}},
                {"clientId": "b", "scenes": [{"m_name": "StageC"}], "m_customData": {"asset": "Levels/Level1"}}]}})");
    }

    // The persistent part of a run: the level order and scene handler, the level manager and, when
    // asked, the game manager.
    bool LoadMain(bool withLevelManager = true, bool withGameManager = true) {
        std::string objects = R"({"id": 1, "name": "LevelOrder", "components": [
            {"type": "LevelOrderManager", "fields": {"m_order": "LEVELS_WITH_STAGES"}},
            {"type": "LevelDataLocal", "fields": {"m_multiList": {"asset": "Levels/Stages"}}}]},
            {"id": 2, "name": "SceneHandler", "components": [{"type": "SceneHandler"}]})";
        if (withLevelManager)
            objects += R"(, {"id": 3, "name": "LevelManager", "components": [{"type": "LevelManager"}]})";
        if (withGameManager)
            objects += R"(, {"id": 4, "name": "GameManager", "components": [{"type": "GameManager"}]})";
        WriteAsset("Scenes/Main.scene.json", R"({"objects": [)" + objects + "]}");
        const bool loaded = World().Scenes().LoadScene("Main", engine::LoadSceneMode::Single);
        if (!loaded) {
            ADD_FAILURE() << World().Scenes().LastLoadError();
            for (const std::string& line : Logged(engine::LogLevel::Error)) ADD_FAILURE() << line;
        }
        return loaded;
    }

    // A stage: its root, its controller with one level object "Zone" (authored active, so that the
    // controller's switching shows) and a guide target.
    void WriteStage(const std::string& name) {
        WriteAsset("Scenes/" + name + ".scene.json", R"({"objects": [{"id": 1, "name": ")" + name + R"(",
            "components": [{"type": "SceneRoot", "fields": {"m_endPosition": [0, 20, 0]}}],
            "children": [
                {"id": 2, "name": "Controller", "components": [{"type": "LevelController", "fields": {
                    "m_levelObjects": [{"ref": 3}], "m_levelCompleteTrigger": {"ref": 4},
                    "m_furnaceTarget": {"ref": 5, "component": "Transform"}}}]},
                {"id": 3, "name": "Zone"},
                {"id": 4, "name": "LevelCompleteTrigger"},
                {"id": 5, "name": "Furnace"}]}]})");
    }

    FakeProgress& Progress() { return *m_progress; }

private:
    void WriteTexture(const std::string& relativePath) {
        const std::vector<std::uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255,
                                               255, 0, 0, 255, 255, 0, 0, 255};
        std::string error;
        WriteAsset(relativePath, "");
        ASSERT_TRUE(engine::WritePng(AssetsDir() + "/" + relativePath, red, 2, 2, error)) << error;
    }

    std::shared_ptr<FakeProgress> m_progress;
};
