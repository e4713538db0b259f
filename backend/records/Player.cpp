/*
 * Maps the player document and the acquisition details nested in it to their JSON keys.
 */
#include "backend/records/Player.h"

namespace BNServer {

void Player::Acquisition::AddMappings(MappingBuilder<Acquisition>& m) {
    // No base document keys are added here, unlike in Player: the five keys below are all that
    // this method maps.
    m.AddMapping("status", &Acquisition::status)
        .AddMapping("source", &Acquisition::source)
        .AddMapping("source_hash", &Acquisition::sourceHash)
        .AddMapping("campaign", &Acquisition::campaign)
        .AddMapping("campaign_hash", &Acquisition::campaignHash);
}

void Player::AddMappings(MappingBuilder<Player>& m) {
    ServerObjectDocument::AddMappings(m);
    // None of these keys is flagged as uploadable, so changing a member does not by itself make it
    // part of an upload. The "acquisition" key leads to a nested object, whose keys come from
    // Acquisition::AddMappings.
    m.AddMapping("country", &Player::country)
        .AddMapping("push_notification_token", &Player::pushNotificationToken)
        .AddMapping("status", &Player::status)
        .AddMapping("last_active", &Player::lastActive)
        .AddMapping("player_type", &Player::playerType)
        .AddMapping("acquisition", &Player::acquisition)
        .AddMapping("record_analytics", &Player::recordAnalytics)
        .AddMapping("advertising_id", &Player::advertisingID)
        .AddMapping("vendor_id", &Player::vendorID)
        .AddMapping("pristine_player", &Player::pristinePlayer)
        .AddMapping("facebook_business_token", &Player::facebookBusinessToken)
        .AddMapping("adjust_id", &Player::adjustID);
}

}  // namespace BNServer
