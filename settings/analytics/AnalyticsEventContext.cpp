/*
 * Holds per-world state for analytics events: the identity they read and a seeded generator for
 * join ids. The identity pointer is never null, because construction and SetIdentity both fall
 * back to one shared default, so Identity() can dereference it unchecked.
 */
#include "settings/analytics/AnalyticsEventContext.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/engine/World.h"

namespace BNAnalytics {

namespace {

std::shared_ptr<const AnalyticsIdentity> DefaultIdentity() {
    static const auto s_default = std::make_shared<const AnalyticsIdentity>();
    return s_default;
}

}  // namespace

AnalyticsEventContext::AnalyticsEventContext(engine::World&) : m_identity(DefaultIdentity()) {
    std::random_device seed;
    // Mixes four draws from the device into the seed, instead of starting the 64-bit generator
    // from one.
    std::seed_seq sequence{seed(), seed(), seed(), seed()};
    m_random.seed(sequence);
}

AnalyticsEventContext& AnalyticsEventContext::Get() {
    return engine::World::Require().Service<AnalyticsEventContext>();
}

void AnalyticsEventContext::SetIdentity(std::shared_ptr<const AnalyticsIdentity> identity) {
    m_identity = identity ? std::move(identity) : DefaultIdentity();
}

std::string AnalyticsEventContext::NewJoinId() {
    std::array<uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        uint64_t draw = m_random();
        // Each 64-bit draw fills eight bytes, lowest byte first; two draws fill all 16.
        for (std::size_t j = 0; j < 8; ++j, draw >>= 8) bytes[i + j] = static_cast<uint8_t>(draw);
    }
    // For example, 0xF7 becomes 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // For example, 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace BNAnalytics
