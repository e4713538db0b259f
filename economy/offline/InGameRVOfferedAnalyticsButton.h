#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

// Records on an offer button whether the rewarded-video offer was taken: an "in_game_rv_offered"
// event opened when the button starts (with the level and stage) and sent when it goes away, with
// the offered reward and whether the button was pressed.
class InGameRVOfferedAnalyticsButton : public engine::Behaviour {
public:
    static constexpr const char* EVENT_NAME = "in_game_rv_offered";

    static void Reflect(engine::TypeInfo<InGameRVOfferedAnalyticsButton>& t);

    void SetOfferReward(const std::string& value) { m_offerReward = value; }
    bool IsAccepted() const { return m_accepted; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string m_offerReward;
    bool m_accepted = false;
    int32_t m_evKey = -1;
};
