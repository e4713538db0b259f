#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// An entry of the live ranking: registers with the ranking manager when it wakes and leaves it
// when destroyed. Registering and changing the points mark the ranking for a re-sort.
class RankedPlayer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RankedPlayer>& t);

    void Init(const std::string& name, bool isPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    const std::string& Name() const { return m_name; }
    int32_t Points() const { return m_points; }
    bool IsPlayer() const { return m_isPlayer; }
    void AddPoints(int32_t points);
    void SetPoints(int32_t points);
    // Points back to 0 without marking the ranking.
    void Reset() { m_points = 0; }
    // Index in the sorted ranking (0 for first); -1 when not ranked.
    int GetPosition() const;

    int32_t m_points = 0;
    std::string m_name;
    bool m_isPlayer = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace BNGameplay
