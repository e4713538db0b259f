#pragma once
#include <cstdint>

#include "core/singletons/MonoSingleton.h"
#include "economy/experience/Experience.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

// The player level in front of the Experience on its own object: gives XP, announces the changes
// and, with saving on, keeps level and XP in the save data between runs.
class ExperienceManager : public BNCore::MonoSingleton<ExperienceManager> {
public:
    static constexpr const char* CURRENT_LEVEL = "current_level";
    static constexpr const char* CURRENT_XP = "current_xp";

    // The normalised XP after a gift (1 on a level-up: a full bar).
    inline static engine::Event<float> XPChanged;
    // The new level.
    inline static engine::Event<int32_t> LevelUp;

    static void Reflect(engine::TypeInfo<ExperienceManager>& t);

    void GiveXP(int32_t xp);
    static void SendXPChangedEvent(float normalizedValue);
    static void SendLevelUpEvent(int32_t newLevelValue);

    // Without an Experience on the object (a manager made on demand) these read 0 and gifts do nothing.
    int32_t Level() const;
    int32_t CurrentXP() const;
    int32_t MaxLevel() const;
    float CurrentXPNormalized() const;

protected:
    void Init() override;

private:
    bool m_saveBetweenBoots = false;
    engine::Ref<Experience> m_xp;
};
