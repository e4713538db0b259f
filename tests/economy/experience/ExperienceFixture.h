#pragma once
#include <string>
#include <vector>

#include "economy/experience/ExperienceTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

// A world with an XP table asset and a template holding the manager and its Experience.
class ExperienceFixture : public EconomyTestWorld {
protected:
    ExperienceFixture() {
        engine::RegisterUiTypes();
        RegisterExperienceTypes();
    }

    // `table` holds the targets; `experience` adds fields of the Experience component.
    engine::GameObject* MakeManager(const std::vector<int>& table, const std::string& experience = "",
                                    bool save = false) {
        std::string levels = "[";
        for (int target : table) {
            if (levels.size() > 1) levels += ", ";
            levels += "{\"nextLevelXP\": " + std::to_string(target) + "}";
        }
        levels += "]";
        // Each table its own asset: a loaded asset stays cached for the world.
        const std::string name = "Exp/Table" + std::to_string(m_tables++);
        WriteAsset("Resources/" + name + ".asset.json",
                   R"({"type": "ExpData", "fields": {"levelData": )" + levels + "}}");
        WriteAsset("Resources/" + name + "Holder.prefab.json",
                   R"({"id": 1, "name": "Xp", "components": [
                {"type": "ExperienceManager", "fields": {"m_saveBetweenBoots": )" +
                       std::string(save ? "true" : "false") + R"(}},
                {"type": "Experience", "fields": {"m_xpData": {"asset": ")" +
                       name + R"("})" + (experience.empty() ? "" : ", " + experience) + "}}]}");
        return engine::Instantiate(engine::Resources::Load<engine::GameObject>(name + "Holder"));
    }

private:
    int m_tables = 0;
};
