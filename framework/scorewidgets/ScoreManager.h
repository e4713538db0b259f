#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// The score of the game in progress, with the stored best and this run's best of the current
// placement (a named score table, one per game mode, say). Bests of the run are not stored.
class ScoreManager : public BNCore::MonoSingleton<ScoreManager> {
public:
    // The default placement's name, as stored games know it.
    static constexpr const char* DEFAULT = "Detaulf";

    inline static engine::Event<int32_t> ScoreChanged;
    inline static engine::Event<> PlacementChanged;

    static void Reflect(engine::TypeInfo<ScoreManager>& t);

    int32_t Score() const { return m_score; }
    int32_t BestScore() const { return m_bestScore; }
    int32_t BestSessionScore() const { return m_bestSessionScore; }
    const std::string& Placement() const { return m_scorePlacement; }

    void ChangePlacement(const std::string& newPlacement);
    void AddScore(int32_t addScore);
    // Raises ScoreChanged only when the score changes.
    void SetScore(int32_t newScore);
    // At the end of a game: stores a new best, keeps a new best of the run, and clears the score.
    void UpdateScores();
    // The current best for no placement or the current one, else the stored best of `placement`.
    int32_t GetBestScore(const std::optional<std::string>& placement = std::nullopt) const;

protected:
    void Init() override;

private:
    void Setup();

    int32_t m_score = 0;
    int32_t m_bestScore = 0;
    int32_t m_bestSessionScore = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int32_t> m_sessionScoreSave;
};

}  // namespace BNGameplay
