#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class WorldText;
template <class T>
class TypeInfo;
}  // namespace engine

// The number of the zone behind a stage's end gates ("Zone " and the next level as players count
// levels). It reads the level when it starts, so it is authored among the stage's level objects:
// those start only once the stage is the current one, never while it is merely pre-loaded.
class GateZombieLevel : public engine::Behaviour {
public:
    static constexpr const char* ZONE_TEXT = "Zone";

    static void Reflect(engine::TypeInfo<GateZombieLevel>& t);

    // "Zone " and level + 2 (the level index counts from 0).
    static std::string ZoneText(int level);

protected:
    void Start() override;

private:
    engine::Ref<engine::WorldText> m_text;
};
