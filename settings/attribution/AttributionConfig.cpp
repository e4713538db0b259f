/*
 * Maps the two authored attribution fields, checks the developer key in OnLoaded and fetches the
 * asset from its fixed path.
 */
#include "settings/attribution/AttributionConfig.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeInfo.h"

namespace BNAttribution {

void AttributionConfig::Reflect(engine::TypeInfo<AttributionConfig>& t) {
    t.Field("m_developerKey", &AttributionConfig::m_developerKey)
        .Field("m_appId", &AttributionConfig::m_appId);
}

void AttributionConfig::OnLoaded() {
    // The length test also refuses an empty key, for which all_of alone would be true. The lambda
    // takes unsigned char because std::isalnum is undefined for negative char values.
    const bool wellFormed = m_developerKey.size() == DEVELOPER_KEY_LENGTH &&
                            std::all_of(m_developerKey.begin(), m_developerKey.end(),
                                        [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!wellFormed) throw engine::Error("AttributionConfig: m_developerKey must be 22 letters and digits");
}

std::shared_ptr<AttributionConfig> AttributionConfig::Load() {
    std::shared_ptr<AttributionConfig> config = engine::Resources::Load<AttributionConfig>(PATH);
    if (!config) engine::Log::Error(std::string("no usable attribution configuration at ") + PATH);
    return config;
}

}  // namespace BNAttribution
